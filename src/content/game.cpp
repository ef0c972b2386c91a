#include "content/game.h"

#include "content/controls.h"
#include "content/economy/economy_screens.h"
#include "content/hud/popup_layer.h"
#include "content/layers.h"

namespace redoubt {

void installGame() {
    installLayers();
    installControls();
    installPopups();
    installEconomy();
}

} // namespace redoubt
