#pragma once

#include <string>
#include <string_view>

#include "content/theme/theme.h"
#include "economy/achievements/reward_popup.h"

// The pieces that the economy's screens have in common.
namespace redoubt {

struct ShopScreen {
    static inline const Vec2 bodySize{1152, 480};

    SceneObject& root; ///< Hidden at first.
    SceneObject& panel;
    SceneObject& body; ///< The panel's room under its title.
};

/// A large panel that stays clear of the menu's top bar. It gets a title unless that is empty.
ShopScreen addShopScreen(SceneObject& parent, std::string name, std::string title);

/// A dark recess that shows goods off.
SceneObject& addWell(SceneObject& parent, std::string name, const Placement& place);
void addGlow(SceneObject& parent, const Placement& place, Color color = theme::amber);
/// Slowly turning rays.
SceneObject& addRays(SceneObject& parent, const Placement& place, float opacity);
/// A picture once, or several times in a heap for a pack of more than one.
SceneObject& addHeap(SceneObject& parent, std::string_view picture, int count, const Placement& place);
/// Marks a card as the chosen one. Hidden at first.
SceneObject& addHighlight(SceneObject& card);
/// A currency's icon with an amount to its right; returns the amount.
Text& addPrice(SceneObject& parent, std::string_view currency, int amount, const Placement& place);
/// The place of one of `count` columns that share their parent's width.
Placement column(int index, int count, float gap);

/// Hidden at first. Its icons fly to the top bar.
RewardpopupUIController& addRewardPopup(SceneObject& screen, RewardpopupUIController::Ending ending);

void buildNotEnoughPanel(SceneObject& root);

} // namespace redoubt
