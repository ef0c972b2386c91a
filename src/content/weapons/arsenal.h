#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class Camera;
struct Hud;

/// The parts of a walker that its weapons need.
struct WeaponBearer {
    SceneObject& walker; ///< Carries `playercontroller`, and turns left and right.
    SceneObject& view;   ///< Tilts up and down.
    /// At the eye, below the view: the weapons hang from it, so whatever bobs it bobs them.
    SceneObject& weaponRoot;
    Camera& mainCamera;
    Camera& weaponCamera; ///< Draws the layer `viewWeapon`.
};

/// Gives a walker that has not yet come alive its inventory, its firer, its ammunition bridge and every weapon of
/// the gun list.
void addArsenal(const WeaponBearer& bearer, const Hud& hud);
/// Begins reading the model of every weapon in the gun list in the background, for an arsenal that is to come.
void prefetchArsenal();

} // namespace redoubt
