/*
 * Holds the words and picture names that the menu screens are built from, filled in one go by
 * readMenuPlan.
 */
#pragma once

#include <string>
#include <vector>

#include "interface/menus/promotions.h"

namespace redoubt {

struct MissionCard {
    std::string title;
    std::string summary;
    std::string picture;
};

/// What data/menus.yaml says.
struct MenuPlan {
    std::vector<MissionCard> missions;
    std::vector<GameIcons> featuredGames;
    std::vector<GameIcons> hotGames;
};

MenuPlan readMenuPlan();

} // namespace redoubt
