/*
 * Switches on enemies from the front of the list, and stops early if it holds fewer than wanted.
 */
#include "battle/enemies/preset_enemies.h"

#include "platform/scene/scene_object.h"

namespace redoubt {

void EnemiesController::onFirstFrame() {
    const std::size_t wanted = value == 0 ? 5 : value == 1 ? 2 : 0;
    for (std::size_t i = 0; i < std::min(wanted, enemies.size()); ++i) enemies[i]->setActive(true);
}

} // namespace redoubt
