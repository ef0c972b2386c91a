#pragma once

namespace redoubt {

/// Checks the designers' data and gives the current runtime every scene and template of the game.
void installGame();

} // namespace redoubt
