#include "content/game.h"

#include "content/hud/popup_layer.h"

namespace redoubt {

void installGame() {
    installPopups();
}

} // namespace redoubt
