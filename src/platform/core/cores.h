#pragma once

namespace redoubt {

/// The cores that this process may run on, which the player or the system may have narrowed to fewer than the
/// machine has.
unsigned usableCores();

} // namespace redoubt
