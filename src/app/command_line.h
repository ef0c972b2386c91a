/*
 * Holds the parsed options, with the defaults that stand when an option is absent. The constructor
 * either fills them or throws Mistake, whose text runProgram prints above usage.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include <glm/vec2.hpp>

namespace redoubt {

/// What the player asked for when starting the program.
struct CommandLine {
    static constexpr const char* usage = R"(Usage: redoubt [OPTION]...
  --size WxH     open a window of this size (1280x720 otherwise)
  --fullscreen   fill the screen
  --data DIR     keep the saved game in DIR ($XDG_DATA_HOME/redoubt otherwise)
  --version      print the version
  --help         print this text
)";

    struct Mistake : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws `Mistake`.
    explicit CommandLine(std::span<char*> words);

    bool help = false;
    bool version = false;
    bool fullScreen = false;
    // From --size, each side lies between 200 and 8192.
    glm::ivec2 size{1280, 720};
    // Empty without --data; play then takes DesktopHost::dataFolder() instead.
    std::optional<std::filesystem::path> dataFolder;
};

} // namespace redoubt
