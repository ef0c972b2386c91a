#include "platform/host/error_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/host/private/line_breaks.h"

namespace redoubt {
namespace {

/// SDL tries a helper program before its own box, even where no display is named for either.
bool displayIsNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

bool showDesktopErrorBox(std::string_view title, std::string_view text) {
    // The box is as wide as its longest line, and a long reason would stretch it past a small screen.
    constexpr std::size_t longestLine = 72;
    return displayIsNamed() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                        brokenIntoLines(text, longestLine).c_str(), nullptr) == 0;
}

ErrorBox& errorBox() {
    static ErrorBox box = showDesktopErrorBox;
    return box;
}

} // namespace

bool showErrorBox(std::string_view title, std::string_view text) {
    return errorBox()(title, text);
}

ErrorBox replaceErrorBox(ErrorBox box) {
    return std::exchange(errorBox(), std::move(box));
}

} // namespace redoubt
