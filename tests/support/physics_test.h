/*
 * Adds to the runtime fixture what tests of bodies and colliders need: quick builders for placed
 * objects, boxes and ground, a tolerant comparison of positions, and a component that logs touches
 * by the other object's name.
 */
#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/runtime_test.h"

namespace redoubt {

// The tolerance is inclusive, and a failure prints the actual position.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

/// Writes down the contacts and triggers of its object.
class TouchLog final : public Component {
public:
    std::vector<std::string> events;
    Contact last;
    // Only counted, because a lasting overlap would swamp `events` with repeats.
    int stays = 0;

private:
    void onContact(const Contact& contact) override {
        events.push_back("contact " + contact.object->name());
        last = contact;
    }
    void onTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name()); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name()); }
};

inline SceneObject& objectAt(const std::string& name, Vec3 position, Vec3 angles = {}) {
    SceneObject& object = createObject(name);
    object.place(position, fromAngles(angles));
    return object;
}

inline SceneObject& addBox(const std::string& name, Vec3 position, Vec3 size, Vec3 angles = {}) {
    SceneObject& box = objectAt(name, position, angles);
    box.add<BoxCollider>(size);
    return box;
}

/// A level sheet of two triangles at height 0.
inline SceneObject& addGround(float halfWidth = 200) {
    // The corners lie one unit from the centre and the scale does the rest: a half width of 200
    // gives a sheet 400 wide. Both triangles are wound so that their cross product points up.
    const Vec3 points[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    SceneObject& ground = createObject("ground");
    ground.setLocalScale(Vec3(halfWidth));
    ground.add<MeshCollider>(points, indices);
    return ground;
}

} // namespace redoubt
