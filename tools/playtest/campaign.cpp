/*
 * Plays the whole game as a person would, pressing menu controls by name. For each stage plan in
 * turn it visits the weapon shop, goes through the menus to the battle, lets playBattle fight it,
 * and returns to the menu, trying again after a loss. Cash and purchases carry over, since
 * everything happens in one run. A menu that gets stuck throws with the texts on screen, while a
 * stage lost too often ends the campaign with false.
 */
#include <iostream>

#include "battle/control/game_scene_controller.h"
#include "content/stages/stage_plan.h"
#include "economy/store/weapon_shop.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "platform/core/error.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

// The fourth loss of the same stage ends the campaign.
constexpr int triesPerStage = 4;
constexpr int medicalPacksWanted = 3;

std::string screenText() {
    std::string all;
    for (const Text* text : visibleTexts()) all += " | " + text->text();
    return all;
}

/// Finds its way through the menus by the names of their controls.
class MenuGuest {
public:
    explicit MenuGuest(GameRun& run) : run_(run) {}

    /// Presses a control as soon as it can be reached, answering whatever covers it meanwhile.
    void press(std::string_view control) {
        await(control);
        pressIfThere(control);
    }

    // Returns once the control stands still, without pressing it. Whatever may cover it is
    // dismissed one button at a time, and the control is looked for again after each. "Back" is
    // tried only on the way to "Play", because elsewhere it could leave the very screen being
    // waited for.
    void await(std::string_view control) {
        constexpr float patience = 40;
        for (const float began = realTime(); !standsReady(control);) {
            if (realTime() > began + patience)
                throw FatalError(
                    format("The control \"{}\" never appeared. The screen says:{}", control, screenText()));
            if (!pressIfThere("OK") && !pressIfThere("Collect") && !pressIfThere("Close") && !pressIfThere("Cancel") &&
                !pressIfThere("No") && !(control == "Play" && pressIfThere("Back")))
                run_.runFor(pause);
        }
    }

    // The pause after a press gives the menu time to respond before the next look-up.
    bool pressIfThere(std::string_view control) {
        const bool pressed = run_.press(control);
        if (pressed) run_.runFor(pause);
        return pressed;
    }

private:
    static constexpr float pause = 0.7f;

    /// A click on a control that is still sliding in would miss.
    bool standsReady(std::string_view control) {
        // Compares places four frames apart: a control at 100, then 80, then 80 is ready after the
        // second comparison. One that vanishes meanwhile leaves the point empty, which ends the
        // loop with false.
        for (auto point = pointOfControl(control); point;) {
            run_.step(4);
            const auto before = std::exchange(point, pointOfControl(control));
            if (point == before) return true;
        }
        return false;
    }

    GameRun& run_;
};

/// Buys the rifle, which is the second gun on show, and then whatever improves it.
void visitWeaponShop(MenuGuest& guest) {
    constexpr int cashWorthSpending = 1800;
    guest.await("Play");
    // Leaves the guest on the main menu, where goToBattle begins.
    if (hub().storeManager->GetTotalCashCount() < cashWorthSpending) return;
    guest.press("Weapons");
    guest.await("Next");
    while (findFirst<WeaponsUIController>()->currentGunId != 1) guest.press("Next");
    // The upgrade is tried only when "Buy" cannot be pressed, so a visit makes one purchase at
    // most.
    if (!guest.pressIfThere("Buy")) guest.pressIfThere("Damage/Upgrade");
}

void goToBattle(GameRun& run, MenuGuest& guest, const StagePlan& plan) {
    // After a visit to the shop, this also finds the way back to the main menu.
    guest.press("Play");
    // With a single stage unlocked, "Play" goes straight to it.
    if (guest.pressIfThere("Missions")) {
        guest.press(format("Mission {}", plan.mission));
        guest.press(format("Stage {}-{}", plan.mission, plan.number));
        guest.press("Briefing/Next");
        guest.await("To battle");
        // Tops up to the number wanted: with one pack in hand it tries "Buy" twice. A missing
        // button is passed over, so the battle may start with fewer.
        for (int i = hub().storeManager->GetMediPackCount(); i < medicalPacksWanted; ++i) guest.pressIfThere("Buy");
        guest.press("To battle");
    }
    if (!run.runUntil([] { return bool(hub().gameSceneController); })) throw FatalError("The battle never opened");
}

} // namespace

bool playCampaign(std::uint64_t seed) {
    GameRun run(seed);
    MenuGuest guest(run);
    scenes().load(0);

    for (const StagePlan& plan : stagePlans()) {
        for (int tries = 1;; ++tries) {
            visitWeaponShop(guest);
            goToBattle(run, guest, plan);
            const BattleResult result = playBattle(run);
            std::cout << result.json() << std::endl;
            // The result carries the mission and stage that the menus put in the hub, so this
            // proves that they led to the right battle.
            if (result.mission != plan.mission || result.stage != plan.number)
                throw FatalError("The menus opened another stage than the one chosen");
            // Needed after a loss as well, since the next try starts from the main menu.
            guest.press(result.won ? "Complete/Menu" : "Failed/Menu");
            if (result.won) break;
            if (tries == triesPerStage) return false;
        }
    }
    return run.errors() == 0;
}

} // namespace redoubt
