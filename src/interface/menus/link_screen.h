#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Widget;

/// What the exit screen and the rate-us window share: parts that slide in, and buttons that open links.
class LinkScreen : public Component {
public:
    Ref<Widget> hotGames;

    void Game1Pressed() { openLinkOf("Game1"); }
    void Game2Pressed() { openLinkOf("Game2"); }
    void Game3Pressed() { openLinkOf("Game3"); }
    void RateUsPressed() { openLinkOf("RateUs"); }
    void MoreGamesPressed() { openLinkOf("MoreGames"); }

protected:
    /// Does nothing for an action that has no link.
    static void openLinkOf(std::string_view action);

    void rememberPlaces(std::initializer_list<Ref<Widget>> parts);
    void restorePlaces();

private:
    std::vector<std::pair<Ref<Widget>, Vec2>> places_;
};

} // namespace redoubt
