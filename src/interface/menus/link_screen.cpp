/*
 * Maps button actions to links, and records widget positions so that a screen can put its parts
 * back after sliding them.
 */
#include "interface/menus/link_screen.h"

#include "foundation/constants.h"
#include "platform/host/host.h"
#include "platform/ui/widget.h"

namespace redoubt {

void LinkScreen::openLinkOf(std::string_view action) {
    constexpr std::pair<std::string_view, std::string_view> links[] = {{"RateUs", Constants::RATE_US_LINK},
                                                                       {"MoreGames", Constants::MORE_GAMES_LINK},
                                                                       {"Game1", Constants::HOT_GAME_LINK1},
                                                                       {"Game2", Constants::HOT_GAME_LINK2},
                                                                       {"Game3", Constants::HOT_GAME_LINK3}};
    for (const auto& [name, link] : links)
        if (name == action) host().openLink(link);
}

void LinkScreen::rememberPlaces(std::initializer_list<Ref<Widget>> parts) {
    // Every part must be set. A second call appends instead of replacing, so a part listed twice
    // would be restored to the place recorded last.
    for (const auto& part : parts) places_.emplace_back(part, part->position);
}

void LinkScreen::restorePlaces() {
    // Empty references are skipped, so restoring tolerates a part that is no longer there.
    for (const auto& [part, position] : places_)
        if (part) part->position = position;
}

} // namespace redoubt
