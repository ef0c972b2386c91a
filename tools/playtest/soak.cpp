#include <malloc.h>
#include <iostream>

#include "content/stages/stage_plan.h"
#include "platform/core/error.h"
#include "platform/scene/scenes.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

/// Unlike the resident size, it falls again when memory is freed.
double heapMebibytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

bool playBattleAfterBattle(int battles, std::uint64_t seed) {
    // Assets stay loaded, and a later round may still meet a sound or a picture that the first did not.
    constexpr double allowance = 6;
    const int round = int(stagePlans().size());
    if (battles <= round) throw FatalError(format("More than {} battles are needed to compare two rounds", round));

    GameRun run(seed);
    std::vector<double> heaps;
    for (int battle = 0; battle < battles; ++battle) {
        const StagePlan& plan = stagePlans()[battle % round];
        openStage(run, plan.mission, plan.number);
        // Always from the same spot: levels of detail are made as they come into view, and would pass for a leak.
        run.runFor(2);
        run.capture();
        playBattle(run);
        scenes().load("MainMenuNew");
        run.runFor(1);
        run.capture();
        heaps.push_back(heapMebibytes());
        std::cout << format(R"({{"battle": {}, "heap_mib": {:.2f}}})", battle + 1, heaps.back()) << std::endl;
    }
    return run.errors() == 0 && heaps.back() < heaps[round - 1] + allowance;
}

} // namespace redoubt
