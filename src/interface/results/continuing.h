#pragma once

#include <functional>
#include <initializer_list>

// What the continue offer and the failed screen both do to be paid.
namespace redoubt {

class Component;

/// Whether the wallet holds that much cash; logs when it does not.
bool canAfford(int cash);

/// Asks the advert facade for a rewarded video from each network in turn. `watched` is called only while `asker`
/// exists.
bool requestVideo(Component& asker, std::initializer_list<int> networks, std::function<void(int)> watched);

/// Asks for the video that pays for a continue, and says over `screen` when there is none.
void requestContinueVideo(Component& screen, std::function<void(int)> watched);

} // namespace redoubt
