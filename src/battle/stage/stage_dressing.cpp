/*
 * Matches the scenery to the battle by checking its state on every frame. Cues, wrecks and the
 * unmanned rig wait for a condition, act on it and then switch off themselves or their object, so
 * they don't repeat. The intro's director acts on its first frame instead, placing the player
 * before its path begins.
 */
#include "battle/stage/stage_dressing.h"

#include "battle/control/game_scene_controller.h"
#include "battle/stage/level_organiser.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"

namespace redoubt {

void LocationCue::onFrame() {
    const GameSceneController& battle = *hub().gameSceneController;
    // The level is read only once the battle has started. A cue for location 2 still fires if the
    // battle is already at 3.
    if (!battle.isGameStarted || battle.currentLevelMeta->locationWavesMeta.currentLocationId < location) return;
    for (const auto& cued : objects) cued->setActive(true);
    if (!message.empty()) battle.uiController->ShowRunTimePopup(message);
    setEnabled(false);
}

void ObjectiveWreck::onFrame() {
    if (object().get<SpecialTaskObject>()->health > 0) return;
    instantiate(blast, object().position() + worldUp);
    whole->setActive(false);
    wreck->setActive(true);
    // The collider belongs to this object, so hiding the whole model would not remove it.
    object().get<Collider>()->setEnabled(false);
    setEnabled(false);
}

void UnmannedRig::onFrame() {
    if (rig->isActive()) object().setActive(false);
}

void IntroDirector::onFirstFrame() {
    hub().gameSceneController->setPlayer();
    object().get<PathMover>()->startMove();
}

} // namespace redoubt
