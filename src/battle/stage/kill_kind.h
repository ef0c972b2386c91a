#pragma once

namespace redoubt {

/// What a kill report is about. The first three are also the positions of their counters in a location's tasks.
namespace killKind {
constexpr int soldier = 0;
constexpr int groundVehicle = 1;
constexpr int helicopter = 2;
constexpr int huntedAnimal = 3;
constexpr int objective = 5;
constexpr int animalByPlayer = 10;
constexpr int animalByAnimal = 11;
} // namespace killKind

/// The body id of a kill report that was a head shot; any other is 0.
constexpr int headShotBodyId = 1;

} // namespace redoubt
