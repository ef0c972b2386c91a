#include "battle/enemies/ragdoll.h"

#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {

void QZRagdollController::onAlive() {
    for (const auto& body : object().root().getAllInChildren<RigidBody>()) {
        if (body->object().get<PartDetector>()) continue;
        body->setKinematic(true);
        body->useGravity = false;
    }
}

void QZRagdollController::EnableRagdoll() {
    SceneObject& root = object().root();
    for (const auto& body : root.getAllInChildren<RigidBody>()) {
        body->setKinematic(false);
        body->useGravity = true;
        body->setEnabled(true);
    }
    // The limbs take over from the body box, which would prop him up, and from the hit zones, which would draw fire.
    for (const auto& collider : root.getAllInChildren<Collider>())
        collider->setEnabled(&collider->object() != &root && !collider->object().get<PartDetector>());
    for (const auto& joint : root.getAllInChildren<Joint>()) joint->setEnabled(true);
}

} // namespace redoubt
