/*
 * Builds the battle display on one canvas, from the backmost layer to the front, and returns the
 * handles for rigs and weapons, with `display`, `hud` and `taught` carrying state from call to
 * call.
 */
#include "content/hud/hud.h"

#include "content/economy/economy_screens.h"
#include "content/hud/panels.h"
#include "content/hud/popup_layer.h"
#include "interface/hud/ui_controller.h"

namespace redoubt {

Hud buildHud(Scene& scene) {
    SceneObject& root = theme::canvas(scene, "Battle display");
    auto& display = root.add<UIController>();
    Hud hud{display};
    TaughtControls taught;

    // From the bottom up.
    addWoundOverlays(root, display);
    display.withoutIntro = hidden(addWidget(root, "Fight"));
    // Needs `withoutIntro` from the line above and passes on `taught`, which `addTutorial` reads;
    // `addCutSceneFrame` dereferences `withoutIntro` too.
    addControlPanels(*display.withoutIntro, hud, taught);
    addCutSceneFrame(root, display);
    addBanner(root, display);
    addTutorial(root, taught);
    addIntroPanel(root, display);
    addBriefing(root, display);
    addPauseScreen(root, display);
    addContinueOffer(root, display);
    addResultScreens(root, display);
    addStockPopups(root, display);
    display.storeUI = addBattleStore(root);
    addLoadingPanel(root, display);

    addPopupLayer(scene);
    return hud;
}

} // namespace redoubt
