/*
 * Stages the battle's screens for the gallery: opening, controls, defeat and victory. Each exhibit
 * loads the battle scene, brings on the state it wants by key, touch, button or direct call, lets
 * game time pass so that the display catches up, and saves named pictures. All but the opening go
 * through startBattle, which skips the tutorial.
 */
#include "battle/control/game_scene_controller.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/popup_manager.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/ui/interface.h"
#include "platform/ui/localisation.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

// A control that never comes is logged rather than thrown, so the exhibit goes on to its remaining
// pictures.
void waitFor(Studio& studio, std::string_view control) {
    if (!studio.runUntil([&] { return pointOfControl(control).has_value(); })) logError("{} never appeared", control);
    studio.runFor(1);
}

// The tutorial is marked complete before the scene loads, so that it does not cover the display.
// The reference returned belongs to that scene and must not be used after another is loaded.
UIController& startBattle(Studio& studio) {
    Constants::setTutorialComplete();
    scenes().load("GamePlayFPSMain");
    waitFor(studio, "Close briefing");
    studio.press("Close briefing");
    studio.runFor(1.5f);
    return *findFirst<UIController>();
}

void touchScreen(Studio& studio) {
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        // Down and up are sent in separate frames, so the game sees the finger resting before it
        // lifts.
        input().send(TouchEvent{kind, 0, Vec2(screen().size) / 2.f});
        studio.step();
    }
}

void showOpening(Studio& studio) {
    scenes().load("GamePlayFPSMain");
    studio.step(5);
    studio.save("loading");
    waitFor(studio, "Briefing/Start");
    studio.save("briefing");
    studio.press("Briefing/Start");
    waitFor(studio, "Step1/Next");
    for (int page = 1; page <= 11; ++page) {
        // Of the eleven pages, this keeps 1, 6 and 11.
        if (page % 5 == 1) studio.save(format("tutorial-{}", page));
        studio.tap(Key::Enter);
        studio.runFor(0.5f);
    }
}

void showControls(Studio& studio) {
    UIController& display = startBattle(studio);
    studio.save("keys");
    // The health, badge, pop-up and alert are all set off before time moves on, so that one
    // picture catches them together.
    hub().gameSceneController->SetPlayersHealth(45);
    hub().gameSceneController->ShowShotBadge("Head");
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", {.description = "Location Cleared", .screenStayTime = 1});
    display.ShowDangerAlert();
    studio.runFor(0.6f);
    studio.save("signs");
    display.HideDangerAlert();
    studio.runFor(3);
    studio.resize(800, 480);
    touchScreen(studio);
    studio.save("touch-small");
    studio.resize(1024, 768);
    studio.step();
    studio.save("touch-tall");
}

void showDefeat(Studio& studio) {
    startBattle(studio);
    studio.tap(Key::Escape);
    waitFor(studio, "Paused/Resume");
    studio.save("pause");
    studio.press("Paused/Resume");
    // From here on nothing is pressed: the offer to continue is photographed and then left to run
    // out, which brings the failed screen.
    hub().gameSceneController->SetPlayersHealth(1000);
    waitFor(studio, "Give up");
    studio.save("continue");
    waitFor(studio, "Failed/Replay");
    studio.save("failed");
}

void showVictory(Studio& studio) {
    UIController& display = startBattle(studio);
    display.showCompletePopUp();
    studio.runFor(2);
    display.ShowLevelCompleteUI();
    studio.runFor(3.6f);
    studio.save("opening");
    waitFor(studio, "Complete/Next");
    studio.save("rewards");
    // Only the wide picture changes language, and only if the studio was not given one to keep to.
    if (studio.language().empty()) localisation().switchTo("Japanese");
    studio.resize(1680, 720);
    studio.step();
    studio.save("rewards-wide");
}

const GalleryWing wing([](Exhibits& exhibits) {
    exhibits["display/opening"] = showOpening;
    exhibits["display/controls"] = showControls;
    exhibits["display/defeat"] = showDefeat;
    exhibits["display/victory"] = showVictory;
});

} // namespace
} // namespace redoubt
