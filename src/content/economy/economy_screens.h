#pragma once

namespace redoubt {

class LoadingGamePlay;
class SceneObject;
class store;

/// Checks the economy's data and registers the template "NotEnoughCashUI".
void installEconomy();

// Each of these adds a hidden panel that fills `parent`, a widget or a canvas, and returns it. The menu's panels
// leave room for its top bar, which has the balances and the way back.

SceneObject& addMenuStore(SceneObject& parent, LoadingGamePlay& battleLoader);
SceneObject& addDailyBonusScreen(SceneObject& parent);
/// `storePanel` is the menu's store, whose not-enough panel the shop borrows.
SceneObject& addWeaponShop(SceneObject& parent, SceneObject& storePanel);
SceneObject& addPrizeWheelScreen(SceneObject& parent);
/// Daily tasks and achievements, a tab each.
SceneObject& addTaskScreen(SceneObject& parent);
/// The store over a frozen battle, with its own balances and way back.
SceneObject& addBattleStore(SceneObject& parent);

/// Puts the store that draws itself on an object. No shipped scene has one.
store& addOlderStore(SceneObject& object);

/// Makes the main menu's panel open the daily bonus when that is ready, once in each visit to the menu scene.
void offerDailyBonus(SceneObject& mainMenu);

} // namespace redoubt
