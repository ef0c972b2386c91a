/*
 * Opens one small battle for several rigs, drives it with key and mouse events, and takes pictures
 * along the way. Each exhibit starts with openSkirmish, which joins the shared stage text to the
 * lines of one rig, installs the plan, loads the scene and gets past the briefing. After that the
 * exhibit sends input and steps the studio so that the game can act on it before the next picture.
 * The wing at the end files the exhibits under names that begin with "rigs/".
 */
#include "battle/control/game_scene_controller.h"
#include "content/battle/battle_scene.h"
#include "content/stages/stage_plan.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/storage/data_node.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// A few soldiers and a tank in the town's main street, seen from the rig that `rigLines` describes.
void openSkirmish(Studio& studio, std::string_view rigLines) {
    // Ends with a line break, so that the rig's lines follow as further top-level keys of the same
    // document.
    constexpr std::string_view common = R"(
mission: 1
stage: 1
briefing: Skirmish
reward: {cash: 1, coins: 1, xp: 1}
time: 300
atmosphere: afternoon
missiles: 5
props:
  - {kind: fuel_barrel, at: [-37.5, -38]}
  - {kind: crate, at: [-43, -44]}
  - {kind: sandbag_wall, at: [-40, -58.7]}
locations:
  - soldiers:
      - units:
          - {kind: rifleman, does: stand, at: [-42, -38], turn: 180}
          - {kind: rifleman, does: cover, at: [-38, -33], turn: 180}
          - {kind: raider, does: stand, at: [-40, -28], turn: 180}
    vehicles:
      units: [{kind: tank, at: [-40, -8], turn: 180, path: [[-40, -12]]}]
)";
    // Static, so that the plans last after this call has returned and the battle goes on.
    static PerRun<std::vector<StagePlan>> stages;
    stages() = {readStagePlan(DataNode::parse(format("{}{}", common, rigLines), "gallery stage"))};
    installBattle(stages());
    Constants::setTutorialComplete();
    scenes().load("GamePlayFPSMain");
    // A press gives false while the button cannot be reached, so this tries again after each step
    // until the briefing is up and the click lands.
    studio.runUntil([&] { return studio.press("Close briefing"); });
    studio.runFor(1.5f);
}

// Spreads the movement over several frames, as a hand would, and then gives the view time to
// settle.
void turnView(Studio& studio, Vec2 counts) {
    constexpr int frames = 8;
    for (int i = 0; i <= frames; ++i) {
        input().send(MouseTravelEvent{counts / float(frames)});
        studio.step();
    }
    studio.runFor(0.4f);
}

/// At rest, firing, firing its rockets, and turned aside.
void showRig(Studio& studio, std::string_view rigLines) {
    openSkirmish(studio, rigLines);
    studio.snap();
    input().send(KeyEvent{Key::MouseLeft, true});
    studio.runFor(0.7f);
    studio.snap();
    // The trigger is let go first, so that the next picture is of the rockets and not of the gun's
    // fire.
    input().send(KeyEvent{Key::MouseLeft, false});
    studio.tap(Key::MouseRight);
    studio.step(3);
    studio.snap();
    turnView(studio, {380, -90});
    studio.snap();
}

constexpr std::string_view walker =
    "rig: walker\nstart: {at: [-40, -60]}\nfence: [[-70, -70], [70, -70], [70, 70], [-70, 70]]";
constexpr std::string_view body = "rig: body\nstart: {at: [-40, -60]}\ncover: [[-43, -60], [-40, -60], [-37, -60]]";
constexpr std::string_view mountedGun = "rig: mounted_gun\nstart: {at: [-40, -60]}";
constexpr std::string_view doorGun =
    "rig: door_gun\nstart: {at: [-38, 18, -78], turn: -90}\nride: {path: [[-60, 18, -78], [-90, 18, -60]], speed: 1}";
constexpr std::string_view tank =
    "rig: tank\nstart: {at: [-40, -55]}\nride: {path: [[-40, -50], [-40, -46]], speed: 1}";

void showBodyMoves(Studio& studio) {
    openSkirmish(studio, body);
    // The first pair gives the list its type, which lets the others be bare braces. Each wait
    // decides how far a move has got when it is pictured: 1.1 seconds after the first C, but only
    // 0.1 after the second.
    for (const auto& [key, wait] :
         {std::pair(Key::C, 1.1f), {Key::C, 0.1f}, {Key::Tab, 0.5f}, {Key::Q, 0.4f}, {Key::D, 0.4f}}) {
        studio.tap(key);
        studio.runFor(wait);
        studio.snap();
    }
    studio.runFor(2.3f);
    studio.snap();
}

void showAirStrike(Studio& studio) {
    openSkirmish(studio, walker);
    hub().storeManager->GiveAirStrike(1);
    studio.tap(Key::T);
    studio.runFor(0.4f);
    studio.snapStrip(6, 0.4f);
}

void showUnderFire(Studio& studio) {
    openSkirmish(studio, walker);
    hub().gameSceneController->AlertEnemies();
    // Waits for a real loss of health and not for a fixed time, so that the strip begins just
    // after a hit.
    studio.runUntil([] { return hub().gameSceneController->PlayerHealth < GameSceneController::fullHealth; });
    studio.snapStrip(4, 0.1f);
}

// The captured lines are a view of a constant above, so the copy that an exhibit keeps stays valid
// as long as the program runs.
const GalleryWing wing([](Exhibits& exhibits) {
    for (const auto& [name, lines] :
         {std::pair("body", body), {"mounted_gun", mountedGun}, {"door_gun", doorGun}, {"tank", tank}})
        exhibits[format("rigs/{}", name)] = [lines = lines](Studio& studio) { showRig(studio, lines); };
    exhibits["rigs/body_moves"] = showBodyMoves;
    exhibits["rigs/walker_under_fire"] = showUnderFire;
    exhibits["rigs/air_strike"] = showAirStrike;
});

} // namespace
} // namespace redoubt
