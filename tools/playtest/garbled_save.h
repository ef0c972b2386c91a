#pragma once

namespace redoubt {

class Random;

/// Puts an awkward value, mostly of the key's own type, under about half of the keys that the game saves.
void garbleSave(Random& chance);

} // namespace redoubt
