#pragma once

/// The layers of the game's objects, which decide what cameras draw, what casts hit and what collides.
namespace redoubt::layers {

constexpr int scenery = 0;
constexpr int zone = 2;   ///< Triggers and markers, which casts pass through.
constexpr int player = 8; ///< The rigs' own colliders.
constexpr int playerBody = 9;
constexpr int enemy = 10;      ///< Enemies' and animals' bodies and hit zones.
constexpr int viewWeapon = 12; ///< Drawn only by the weapon camera.
constexpr int playerProjectile = 13;
constexpr int enemyProjectile = 14;
constexpr int debris = 15;   ///< Cases, fragments and corpses' loose parts: they touch scenery alone.
constexpr int barrier = 16;  ///< Unseen walls that stop the player and nothing else.
constexpr int showroom = 20; ///< Models that a screen shows through a camera of its own.

} // namespace redoubt::layers

namespace redoubt {

/// Tells physics which layers meet, and which a cast sees unless it says otherwise.
void installLayers();

} // namespace redoubt
