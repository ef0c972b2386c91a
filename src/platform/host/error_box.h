#pragma once

#include <functional>
#include <string_view>

namespace redoubt {

/// Shows an error over the desktop and waits until the player closes it. False where none could be shown, as where
/// there is no display.
bool showErrorBox(std::string_view title, std::string_view text);

using ErrorBox = std::function<bool(std::string_view title, std::string_view text)>;

/// Puts `box` in place of the desktop's own, for a test to see what a player would, and returns the one in place.
ErrorBox replaceErrorBox(ErrorBox box);

} // namespace redoubt
