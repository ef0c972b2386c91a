/*
 * Throws one grenade per request: throwstuff takes it from the inventory and starts the clip, and
 * throwprojectile lets the copy go after ejectdelay.
 */
#include "weapons/thrown/grenade_thrower.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void throwFrom(const SceneObject& hand, const Template& projectile, float throwforce) {
    SceneObject& thrown = instantiate(projectile, hand.position(), hand.rotation());
    // Relative to the copy, which has the hand's rotation: a throwforce of 200 gives 50 up and 200
    // forward.
    thrown.get<RigidBody>()->addRelativeForce({0, 0.25f * throwforce, throwforce});
}

void throwgrenade::throwstuff() {
    weaponselector& inventory = *object().getInParents<weaponselector>();
    ClipPlayer& myanimation = *object().get<ClipPlayer>();
    // Refusing while a clip plays keeps one throw from costing two grenades.
    if (myanimation.isPlaying() || inventory.grenade <= 0) return;
    --inventory.grenade;
    start(throwprojectile(ejectdelay));
    myAudioSource->play(throwSound, dice().between(0.9f, 1));
    myanimation.play("throwAnim");
}

Routine throwgrenade::throwprojectile(float waitTime) {
    co_await seconds(waitTime);
    throwFrom(object(), projectile, throwforce);
}

} // namespace redoubt
