/*
 * Makes up to three exhibits for each stage plan: its fight, its intro and its cut-scenes. All of
 * them open the stage by mission and number; the fight and the cut-scenes then let playBattle run
 * it, with a callback that takes pictures or says when to stop. The intro only lets time pass.
 */
#include <algorithm>

#include "battle/stage/cut_scene.h"
#include "content/stages/stage_plan.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "playtest/battle.h"
#include "playtest/gallery/gallery.h"
#include "playtest/player/player.h"

namespace redoubt {
namespace {

/// The stage as its player sees it, a little way into the fight.
void showFight(Studio& studio, const StagePlan& plan) {
    // Counts frames in which the player fires, not frames that pass, so a long walk to the enemy
    // does not use them up. The battle is left at the 40th such frame.
    constexpr int framesOfFire = 40;
    int fired = 0;
    openStage(studio, plan.mission, plan.number);
    playBattle(studio, [&](const Player& player) { return (fired += player.isFiring()) < framesOfFire; });
}

void showIntro(Studio& studio, const StagePlan& plan) {
    constexpr int frames = 8;
    studio.resize(480, 270);
    openStage(studio, plan.mission, plan.number);
    studio.runFor(3.5f); // Behind the loading screen.
    studio.snapStrip(frames, 1);
}

/// A frame for each second of the stage's cut-scenes.
void showCutScenes(Studio& studio, const StagePlan& plan) {
    // Zero lets the first active frame be taken at once; from then on each picture sets the time
    // of the next.
    float due = 0;
    openStage(studio, plan.mission, plan.number);
    studio.resize(480, 270);
    playBattle(studio, [&](const Player&) {
        const auto character = findFirst<IntroCharacterMovement>();
        if (character && character->isActive() && now() >= due) {
            studio.snap();
            due = now() + 1;
        }
        return true;
    });
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const StagePlan& plan : stagePlans()) {
        const auto add = [&](std::string_view folder, void (*show)(Studio&, const StagePlan&)) {
            // The plan is captured by reference, so the list behind stagePlans() has to outlive
            // the exhibits.
            exhibits[format("{}/{}-{}", folder, plan.mission, plan.number)] = [&plan, show](Studio& studio) {
                show(studio, plan);
            };
        };
        add("stages", showFight);
        if (plan.intro) add("intros", showIntro);
        if (std::ranges::any_of(plan.locations, [](const auto& place) { return !place.cutScene.points.empty(); }))
            add("cut-scenes", showCutScenes);
    }
});

} // namespace
} // namespace redoubt
