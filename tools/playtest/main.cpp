/*
 * Reads the command line, picks the command that fits it and turns the outcome into an exit code.
 * Arguments sorts the words from the options, runCommand tries the known forms one after another,
 * and numberIn converts the numbers. Anything that does not fit throws BadUsage, from whatever
 * depth, and main answers it with the usage text.
 */
#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "playtest/commands.h"

namespace redoubt {
namespace {

constexpr const char* usage = R"(Usage: redoubt-playtest COMMAND [--seed N]
  stage M S [--shots DIR]  play stage S of mission M
  idle M S [--shots DIR]   alert the enemies there, do nothing more, and expect to lose
  listen M S FILE          play stage S of mission M and record its sound to FILE
  campaign                 play every stage from an empty save, through the menus
  monkey --minutes N       send random input for N minutes of game time
  garble --games N         the same, briefly, in N games whose saves hold absurd values
  soak --battles N         play N battles in one run, and expect memory to stay flat
  bench [M S | street | menu]
                           measure loading, simulation, drawing and memory
  gallery DIR [FILTER] [--language NAME]
                           draw a picture of everything whose name holds FILTER, in one
                           of the twelve languages or in each of them (all)
)";

// Not a std::exception, so that main can tell a mistyped command from a failure while running one.
struct BadUsage {};

template <class Number>
Number numberIn(const std::string& text) {
    Number number{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number that fits the type, so "12x", an empty text and an
    // overflow are all refused.
    if (fault != std::errc() || end != text.data() + text.size()) throw BadUsage();
    return number;
}

/// The words of a command line, and its options, each of which has a value.
class Arguments {
public:
    Arguments(char** next, char** end) {
        // An option takes the next word whatever it looks like, and one at the very end has no
        // value and is refused. When an option is repeated, the last value holds.
        for (; next != end; ++next) {
            const std::string word = *next;
            if (!word.starts_with("--"))
                words.push_back(word);
            else if (++next == end)
                throw BadUsage();
            else
                options[word] = *next;
        }
    }

    /// Whether this is that command, with so many further words and no option but `--seed` and its own.
    bool is(std::string_view command, std::size_t fewest, std::size_t most, std::string_view ownOption = {}) const {
        for (const auto& [option, value] : options)
            if (option != "--seed" && option != ownOption) return false;
        // The words include the command itself, hence the one more. With 1 and 2, as for the
        // gallery, two or three words will do. The first test also makes sure that there is a
        // first word to compare.
        return words.size() > fewest && words.size() <= most + 1 && words[0] == command;
    }

    std::string option(const std::string& name, const std::string& otherwise = {}) const {
        return options.contains(name) ? options.at(name) : otherwise;
    }

    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

bool runCommand(const Arguments& arguments) {
    const auto& words = arguments.words;
    // Read before the command is chosen, so a bad seed is refused for all of them.
    const auto seed = numberIn<std::uint64_t>(arguments.option("--seed", "1"));
    if (arguments.is("stage", 2, 2, "--shots") || arguments.is("idle", 2, 2, "--shots"))
        return playStage(numberIn<int>(words[1]), numberIn<int>(words[2]),
                         words[0] == "idle" ? Conduct::idles : Conduct::fights, arguments.option("--shots"), seed);
    if (arguments.is("listen", 3, 3))
        return listenToStage(numberIn<int>(words[1]), numberIn<int>(words[2]), words[3], seed);
    if (arguments.is("campaign", 0, 0)) return playCampaign(seed);
    // Without its option the text is empty, which numberIn refuses, so the minutes must be given.
    // The same goes for the games and battles below.
    if (arguments.is("monkey", 0, 0, "--minutes"))
        return playAtRandom(numberIn<float>(arguments.option("--minutes")), seed);
    if (arguments.is("garble", 0, 0, "--games"))
        return playGarbledSaves(numberIn<int>(arguments.option("--games")), seed);
    if (arguments.is("soak", 0, 0, "--battles"))
        return playBattleAfterBattle(numberIn<int>(arguments.option("--battles")), seed);
    if (arguments.is("bench", 0, 0)) return measureGame(seed);
    // A single further word has to be one of these two names; any other falls through to BadUsage.
    if (arguments.is("bench", 1, 1) && words[1] == "street") return measureStreet(seed);
    if (arguments.is("bench", 1, 1) && words[1] == "menu") return measureMenu(seed);
    if (arguments.is("bench", 2, 2)) return measureStage(numberIn<int>(words[1]), numberIn<int>(words[2]), seed);
    if (arguments.is("gallery", 1, 2, "--language"))
        return drawGallery(words[1], words.size() > 2 ? words[2] : "", arguments.option("--language"), seed);
    throw BadUsage();
}

} // namespace
} // namespace redoubt

int main(int count, char** words) {
    try {
        // Skips the program's own name. The exit code is 0 when the command succeeds, 1 when it
        // reports failure or throws, and 2 for bad usage. The arguments are also read inside the
        // try, since that can throw too.
        return redoubt::runCommand({words + 1, words + count}) ? 0 : 1;
    } catch (redoubt::BadUsage) {
        std::cerr << redoubt::usage;
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "redoubt-playtest: " << failure.what() << '\n';
        return 1;
    }
}
