#include "content/game.h"

namespace redoubt {

void installGame() {}

} // namespace redoubt
