#include "content/stages/stage_plan.h"
#include "playtest/battle.h"
#include "playtest/gallery/gallery.h"
#include "playtest/player/player.h"

namespace redoubt {
namespace {

/// The stage as its player sees it, a little way into the fight.
void showFight(Studio& studio, const StagePlan& plan) {
    constexpr int framesOfFire = 40;
    int fired = 0;
    openStage(studio, plan.mission, plan.number);
    playBattle(studio, [&](const Player& player) { return (fired += player.isFiring()) < framesOfFire; });
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const StagePlan& plan : stagePlans())
        exhibits[format("stages/{}-{}", plan.mission, plan.number)] = [&plan](Studio& studio) {
            showFight(studio, plan);
        };
});

} // namespace
} // namespace redoubt
