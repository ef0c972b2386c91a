#pragma once

#include <functional>

// What the continue offer and the failed screen both do to be paid.
namespace redoubt {

class Component;

/// Whether the wallet holds that much cash; logs when it does not.
bool canAfford(int cash);

/// Asks for the video that pays for a continue, and says over `screen` when there is none.
void requestContinueVideo(Component& screen, std::function<void(int)> watched);

} // namespace redoubt
