/*
 * Counts the cores in the process's affinity mask, or failing that the machine's, and gives at
 * least 1.
 */
#include "platform/core/cores.h"

#include <sched.h>
#include <algorithm>
#include <thread>

namespace redoubt {

unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return unsigned(CPU_COUNT(&set));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace redoubt
