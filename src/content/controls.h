#pragma once

namespace redoubt {

/// Binds keys and mouse to the named controls of a battle.
void installControls();

} // namespace redoubt
