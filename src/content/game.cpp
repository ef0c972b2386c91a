/*
 * Puts the whole game into the runtime in one fixed sequence, from the layers to the menus. The
 * battle is the one step that takes data along, the stage plans, fetched right then.
 */
#include "content/game.h"

#include "content/battle/battle_scene.h"
#include "content/controls.h"
#include "content/economy/economy_screens.h"
#include "content/enemies/enemies.h"
#include "content/hud/popup_layer.h"
#include "content/layers.h"
#include "content/menus/menu_scene.h"
#include "content/places/places.h"
#include "content/stages/stage_plan.h"
#include "content/start/start_scene.h"

namespace redoubt {

void installGame() {
    installLayers();
    installEnemies();
    installControls();
    installPopups();
    installEconomy();
    installPlaces();
    installBattle(stagePlans());
    installStart();
    installMenus();
}

} // namespace redoubt
