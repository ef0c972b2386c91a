#pragma once

#include "platform/animation/animator.h"
#include "platform/render/model.h"

namespace redoubt {

/// The player's own soldier, as a body without behaviour.
struct Ranger {
    Model& model;
    /// He walks, runs and sidesteps by himself, as his object is moved. The true-or-false parameters are "Aim",
    /// "Crouch" and "Die"; the triggers are "Fire", "Gernade" (it leaves his hand 0.5 s later), "Reload" and "Hit".
    Animator& animator;
    /// A rifle, which is shown, and a machine gun.
    std::vector<Ref<SceneObject>> guns;
    std::vector<Ref<SceneObject>> muzzles;
};

/// Builds him standing on the object's origin. Aiming, he holds his gun at about (0.15, 1.47), along z.
Ranger buildRanger(SceneObject& body);

} // namespace redoubt
