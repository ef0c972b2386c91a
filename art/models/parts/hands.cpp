/*
 * Builds a gloved hand closed round a handle, joins a sleeve to its wrist and places the pair as a
 * `Grasp` asks. Everything is modelled as a right hand about the handle's centre; `arm` mirrors it
 * for the left side, turns it with the handle and moves it to the grasp's centre last. Hand and
 * sleeve both take their meeting point from `wristOf`, so they stay joined when the handle's size
 * changes.
 */
#include "models/parts/hands.h"

#include <cmath>

#include "kit/shapes.h"

namespace art {
namespace {
using namespace palette;

constexpr Colour glove = mix(mix(khaki, leather, 0.5f), fieldGrey, 0.15f);
constexpr Colour padding = mix(leather, rubber, 0.55f);

// The default handle of {1.5, 2.3} gives {1.5, -1.2, -5.9}: a thicker handle pushes the wrist
// outward and back.
Vec3 wristOf(Vec2 handle) {
    return {handle.x * 0.6f + 0.6f, -1.2f, -handle.y - 3.6f};
}

// Needs four joints, one for each radius in the sweep. The last two also give the direction of the
// fingertip.
Mesh finger(const Points& joints, float radius) {
    const Vec3 last = joints.back(), along = normalised(last - joints[joints.size() - 2]);
    Mesh mesh = sweep(joints, {radius * 1.08f, radius, radius * 0.95f, radius * 0.88f}, glove);
    mesh += taperedTube(last, last + along * 0.6f, radius * 0.88f, radius * 0.5f, glove.shade(0.8f));
    return mesh + tube(mix(joints[0], joints[1], 0.35f), mix(joints[0], joints[1], 0.75f), radius * 1.16f, padding);
}

/// A right hand round an upright handle.
Mesh hand(Vec2 handle, bool onTrigger) {
    const float x = handle.x, z = handle.y;
    const Vec3 wrist = wristOf(handle);
    Mesh mesh =
        loft({chamferedZ(wrist, {4, 5.4f}, 1.3f), chamferedZ({x + 0.5f, -0.3f, -z - 1}, {4, 7.6f}, 1.3f),
              chamferedZ({x + 1.3f, 0, 0}, {2.9f, 8.4f}, 0.9f), chamferedZ({x + 1.2f, 0, z * 0.5f}, {2.3f, 8}, 0.8f)},
             glove);
    mesh += box({1, 7.2f, 2.4f}, padding, 0.4f).at(x + 2.6f, 0, 0);
    mesh += box({0.8f, 4.6f, 2.6f}, padding, 0.3f).at(x + 2.7f, -0.3f, -z - 0.8f);

    // The fingers run from the top down at y = 3, 1, -1 and -3. Only the first can leave the
    // handle for the trigger, and the last is thinner.
    for (int i = 0; i < 4; ++i) {
        const float y = 3 - 2 * i, radius = i == 3 ? 0.92f : 1.04f;
        const Vec3 knuckle{x + 1.2f, y, z * 0.3f};
        if (i == 0 && onTrigger)
            mesh += finger({knuckle, {x + 0.9f, y + 0.6f, z + 2.2f}, {0.6f, y + 1, z + 3.2f}, {-0.6f, y + 1, z + 2.8f}},
                           radius);
        else
            mesh += finger({knuckle, {x * 0.7f + 0.6f, y, z + 1}, {-x * 0.5f, y, z + 1}, {-x - 0.7f, y, z * 0.45f}},
                           radius);
    }

    const Vec3 ball{0, 2, -z - 1.5f};
    mesh += taperedTube(wrist, ball, 2.1f, 1.6f, glove) + sphere(1.6f, glove, 7).at(ball);
    return mesh +
           finger({ball, {-x - 0.7f, 3.3f, -z * 0.5f}, {-x - 0.8f, 4, z * 0.3f}, {-x - 0.5f, 4.3f, z * 0.3f + 1.8f}},
                  1.18f);
}

Colour camouflage(Vec3 at, Vec3, Colour) {
    const float patch = std::sin(at.x * 0.9f + at.z * 0.45f) + std::sin(at.y * 1.1f - at.z * 0.3f);
    return patch > 0.8f ? mix(olive, khaki, 0.5f) : patch < -0.7f ? oliveDark : olive;
}

/// Along +z from the wrist.
Mesh sleeve() {
    Mesh mesh = sphere(2.6f, glove, 8);
    mesh += lathe({{2.5f, 0}, {2.75f, 0.8f}, {2.9f, 3}}, padding, 9).alongZ();
    mesh += lathe({{2.6f, 3}, {2.85f, 5}}, skinTan, 9).alongZ();
    mesh += lathe({{3.2f, 4.4f}, {3.8f, 4.8f}, {4, 7.6f}, {3.6f, 8}}, oliveDark, 9).alongZ();
    const Outline folds{{3.6f, 8},  {4.4f, 10}, {4.2f, 13}, {4.9f, 16}, {4.7f, 20},
                        {5.4f, 24}, {5.3f, 29}, {5.9f, 35}, {6, 45},    {6.4f, 70}};
    return mesh + lathe(folds, olive, 9).alongZ().roughened(0.35f, 3).paintedBy(camouflage);
}

} // namespace

Grasp triggerGrasp() {
    return {.centre = {0, -7.6f, -1.5f}, .rotation = Rotation::fromAngles({15, 0, 0}), .onTrigger = true};
}

Grasp cuppedGrasp() {
    return {{-0.3f, -8.6f, 1.6f}, Rotation::fromAngles({30, 22, 0}), {2.2f, 2.6f}, {0.62f, -0.42f, -0.66f}};
}

Grasp foreEndGrasp(Vec3 centre, float radius) {
    // The right-hand factor acts first: 72 degrees about x, then 128 about z.
    const Rotation palmUp = Rotation::fromAngles({0, 0, 128}) * Rotation::fromAngles({72, 0, 0});
    return {centre, palmUp, {radius, radius}, {0.42f, -0.5f, -0.75f}};
}

Grasp fistGrasp(Vec3 centre, Vec3 angles, float radius) {
    return {centre, Rotation::fromAngles(angles), {radius, radius}, {0.35f, -0.55f, -0.75f}};
}

Mesh arm(Side side, const Grasp& grasp) {
    const Vec3 mirror{side == Side::left ? -1.f : 1.f, 1, 1};
    // The mirror comes before the grasp's rotation, so that rotation turns the handle the same way
    // for either hand.
    const Vec3 wrist = grasp.rotation * (wristOf(grasp.handle) * mirror);
    // `toElbow` is mirrored but not turned by the grasp, so the forearm keeps its direction
    // however the handle is tilted.
    const Mesh mesh = hand(grasp.handle, grasp.onTrigger).scaled(mirror.x, 1, 1).turned(grasp.rotation) +
                      sleeve().turned(Rotation::facing(grasp.toElbow * mirror)).at(wrist);
    return mesh.at(grasp.centre);
}

} // namespace art
