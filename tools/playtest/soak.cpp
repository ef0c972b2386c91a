#include <malloc.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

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

/// What the system has given the process, freed fragments included: shown beside the heap, but not judged.
double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    return 0;
}

/// With threads of its own to fill in pixels, the software driver holds 2 to 11 MiB more after a battle, by timing
/// alone: more than a leak of 200 KB a battle adds in a round. Drawing on the calling thread, the heap after a battle
/// is the same in every run.
void drawOnOneThread() {
    setenv("LP_NUM_THREADS", "0", 1);
}

/// The median of the heap's growth over a whole round, each battle measured against the same stage one round
/// earlier. The first round is left out, since it is still loading assets. Any stretch of a round's length holds
/// every stage once, so a stage that leaks shows in every comparison, and one unusual battle in none but a few.
double growthPerRound(std::span<const double> heaps, std::size_t round) {
    std::vector<double> growths;
    for (std::size_t battle = 2 * round - 1; battle < heaps.size(); ++battle)
        growths.push_back(heaps[battle] - heaps[battle - round]);
    const auto middle = growths.begin() + std::ptrdiff_t(growths.size() / 2);
    std::ranges::nth_element(growths, middle);
    return *middle;
}

} // namespace

bool playBattleAfterBattle(int battles, std::uint64_t seed) {
    // Levels of detail are still made for views not seen before, a tenth of this in a round; a leak of 70 KB a
    // battle reaches it.
    constexpr double allowedGrowthPerRound = 1;
    const int round = int(stagePlans().size());
    if (battles < 2 * round)
        throw FatalError(format("At least {} battles are needed to compare two rounds after the first", 2 * round));

    drawOnOneThread();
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
        std::cout << format(R"({{"battle": {}, "mission": {}, "stage": {}, "heap_mib": {:.2f}, "rss_mib": {:.1f}}})",
                            battle + 1, plan.mission, plan.number, heaps.back(), residentMebibytes())
                  << std::endl;
    }
    const double growth = growthPerRound(heaps, std::size_t(round));
    std::cout << format(R"({{"heap_growth_per_round_mib": {:.2f}, "allowed_mib": {}}})", growth, allowedGrowthPerRound)
              << std::endl;
    return run.errors() == 0 && growth < allowedGrowthPerRound;
}

} // namespace redoubt
