#include "platform/host/error_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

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

/// The box is as wide as its longest line, and a long reason would stretch it past a small screen.
std::string wrapped(std::string_view text) {
    constexpr std::size_t longestLine = 72;
    std::string lines;
    std::size_t length = 0; // of the line being filled
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (length > 0 && length + 1 + word.size() > longestLine) {
            lines += '\n';
            length = 0;
        } else if (length > 0) {
            lines += ' ';
            ++length;
        }
        lines += word;
        length += word.size();
        if (end == text.size()) return lines;
        if (text[end] == '\n') {
            lines += '\n';
            length = 0;
        }
        at = end + 1;
    }
}

bool showDesktopErrorBox(std::string_view title, std::string_view text) {
    return displayIsNamed() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                        wrapped(text).c_str(), nullptr) == 0;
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
