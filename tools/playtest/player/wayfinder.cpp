/*
 * Turns a goal into movement keys, frame by frame. walk heads for the next corner of a path over a
 * navigation mesh of its own; the path is planned anew about once a second, and the mesh is
 * rebuilt when the walker has gone far from its centre. After too little headway it taps Jump and
 * heads in a random direction for a moment.
 */
#include "playtest/player/wayfinder.h"

#include "content/layers.h"
#include "platform/navigation/nav_mesh.h"
#include "playtest/player/hands.h"

namespace redoubt {
namespace {

constexpr float meshReach = 110;
constexpr float replanSeconds = 1;
constexpr float cornerReached = 0.45f;
/// Less headway than this in as many frames means that something is in the way.
constexpr float leastHeadway = 0.8f;
constexpr int framesPerCheck = 40;

Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

Vec3 Wayfinder::walk(const SceneObject& walker, Vec3 goal, Hands& hands) {
    const Vec3 feet = walker.position();
    noticeBeingStuck(feet);
    const bool escaping = now() < escapeUntil_;
    if (escaping) hands.tap("Jump");
    const Vec3 heading = escaping ? escape_ : unit(level(nextCorner(feet, goal) - feet));

    // Eight ways to go, each 45 degrees wide.
    constexpr float sideways = 0.38f;
    // 0.38 is about the sine of 22.5 degrees. A heading 30 degrees to the right gives 0.87 and 0.5
    // and holds W and D; one of 20 degrees gives 0.34 sideways and holds W alone.
    const float ahead = glm::dot(heading, walker.forward()), right = glm::dot(heading, walker.right());
    if (std::abs(ahead) > sideways) hands.hold(ahead > 0 ? Key::W : Key::S);
    if (std::abs(right) > sideways) hands.hold(right > 0 ? Key::D : Key::A);
    return heading;
}

NavMesh& Wayfinder::meshAround(Vec3 feet) {
    // Rebuilt once the walker is 55 from the centre, so at least 55 of map remains on each side.
    if (mesh_ && glm::distance(feet, meshCentre_) < meshReach / 2) return *mesh_;
    if (mesh_) mesh_->object().destroyNow();
    // Left switched off, so that the game's own agents never find it.
    SceneObject& holder = createObject("The player's map");
    holder.setActive(false);
    const Vec3 reach{meshReach, 25, meshReach};
    mesh_ = holder.add<NavMesh>(Bounds{feet - reach, feet + reach}, maskOf(layers::scenery, layers::barrier));
    meshCentre_ = feet;
    return *mesh_;
}

Vec3 Wayfinder::nextCorner(Vec3 feet, Vec3 goal) {
    if (now() > plannedAt_ + replanSeconds) {
        plannedAt_ = now();
        NavMesh& mesh = meshAround(feet);
        const Vec3 reach(meshReach - 2);
        // A goal 300 away along x is brought to 108 from the centre, 2 inside the edge.
        const Vec3 onMap = glm::clamp(goal, meshCentre_ - reach, meshCentre_ + reach);
        corners_ = mesh.findPath(feet, mesh.nearestPoint(onMap, 40).value_or(onMap));
        if (!corners_.empty()) corners_.erase(corners_.begin());
    }
    while (!corners_.empty() && glm::length(level(corners_.front() - feet)) < cornerReached)
        corners_.erase(corners_.begin());
    // Without a path it heads straight for the goal.
    return corners_.empty() ? goal : corners_.front();
}

void Wayfinder::noticeBeingStuck(Vec3 feet) {
    if (++framesWalked_ % framesPerCheck != 0) return;
    // The exchange stores the new place whether or not the walker is stuck.
    if (glm::distance(std::exchange(checkedPlace_, feet), feet) > leastHeadway) return;
    escape_ = fromAngles({0, chance_.between(0, 360), 0}) * worldForward;
    escapeUntil_ = now() + chance_.between(0.4f, 1.2f);
}

} // namespace redoubt
