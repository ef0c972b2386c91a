/*
 * Reads the words of the command line once, from left to right, into a CommandLine. An option that
 * takes a value consumes the word after it, and a repeated one overwrites the earlier value. An
 * unknown option, a missing value or a bad size throws Mistake.
 */
#include "app/command_line.h"

#include <charconv>

#include "platform/core/format.h"

namespace redoubt {
namespace {

std::optional<int> sideIn(std::string_view text) {
    constexpr int shortest = 200, longest = 8192;
    int side = 0;
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the whole text: "720p" stops before the end, and one too large for int
    // sets fault.
    if (fault != std::errc() || end != text.end() || side < shortest || side > longest) return std::nullopt;
    return side;
}

glm::ivec2 sizeIn(std::string_view text) {
    if (const auto cross = text.find('x'); cross != text.npos) {
        const auto width = sideIn(text.substr(0, cross)), height = sideIn(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CommandLine::Mistake(format("\"{}\" is not a window size such as 1280x720", text));
}

} // namespace

CommandLine::CommandLine(std::span<char*> words) {
    for (auto next = words.begin(); next != words.end();) {
        const std::string_view option = *next++;
        // Moves next past the word it returns, so that the loop does not read it as an option.
        const auto value = [&] {
            if (next == words.end() || **next == '\0') throw Mistake(format("{} needs a value", option));
            return std::string_view(*next++);
        };
        if (option == "--help")
            help = true;
        else if (option == "--version")
            version = true;
        else if (option == "--fullscreen")
            fullScreen = true;
        else if (option == "--size")
            size = sizeIn(value());
        else if (option == "--data")
            dataFolder = value();
        else
            throw Mistake(format("unknown option \"{}\"", option));
    }
}

} // namespace redoubt
