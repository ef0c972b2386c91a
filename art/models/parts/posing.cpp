/*
 * Turns poses described in model space into the parent-relative moves and turns that clips store.
 * `Pose` keeps the rest skeleton apart from the changes, and its queries walk up through the
 * parents with the changes made so far, which is why a parent has to be posed before its children.
 * `animate` samples a pose function at even steps and writes the keys, and `Stride` supplies foot
 * paths for such functions.
 */
#include "models/parts/posing.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float degrees = 180 / pi;
constexpr float keysPerSecond = 30;

/// Turns +z to `along` and +x to `hinge`.
Rotation frame(Vec3 along, Vec3 hinge) {
    const Rotation facing = Rotation::facing(along);
    // The hinge is measured in the frame that already faces `along`. Its share along that axis
    // drops out and its length does not matter, so it need not be square or normalised.
    const Vec3 side = facing.inverse() * hinge;
    return facing * Rotation::fromAngles({0, 0, std::atan2(side.y, side.x) * degrees});
}

/// Of all the angles that make this rotation, those nearest to `last`: a clip blends the angles themselves.
Vec3 anglesNear(Rotation rotation, Vec3 last) {
    const Vec3 forward = rotation * Vec3{0, 0, 1};
    const Vec3 side = Rotation::facing(forward).inverse() * (rotation * Vec3{1, 0, 0});
    const Vec3 plain = Vec3{std::atan2(-forward.y, std::hypot(forward.x, forward.z)), std::atan2(forward.x, forward.z),
                            std::atan2(side.y, side.x)} *
                       degrees;
    // Shifts each angle by whole turns to within 180 degrees of the last. After 170, an angle of
    // -170 becomes 190, so the blend covers 20 degrees and not 340.
    const auto unwound = [&](Vec3 angles) {
        const Vec3 step = angles - last;
        return last + Vec3{std::remainder(step.x, 360.f), std::remainder(step.y, 360.f), std::remainder(step.z, 360.f)};
    };
    const Vec3 upright = unwound(plain), overturned = unwound({180 - plain.x, plain.y + 180, plain.z + 180});
    return length(upright - last) <= length(overturned - last) ? upright : overturned;
}

} // namespace

Pose::Pose(const Model& model) {
    // The nameless root rests at the origin, so that top parts find a parent like any other. Names
    // are the keys and have to be unique in the model.
    bones_[""] = {};
    learn(model.parts, "");
}

void Pose::learn(const std::list<Part>& parts, const std::string& parent) {
    for (const Part& part : parts) {
        bones_[part.name] = {parent, part.pivot};
        learn(part.children, part.name);
    }
}

Vec3 Pose::pivot(const std::string& part) const {
    if (part.empty()) return {};
    const Bone& bone = bones_.at(part);
    Vec3 offset = bone.pivot - bones_.at(bone.parent).pivot;
    if (changes_.contains(part)) offset += changes_.at(part).offset;
    return pivot(bone.parent) + rotation(bone.parent) * offset;
}

Rotation Pose::rotation(const std::string& part) const {
    if (part.empty()) return {};
    const Rotation carried = rotation(bones_.at(part).parent);
    return changes_.contains(part) ? carried * changes_.at(part).turn : carried;
}

void Pose::place(const std::string& part, Vec3 to, Rotation turned) {
    // `pivot` already counts the offset so far, so this adds just the distance that remains, and a
    // part can be placed twice.
    changes_[part].offset += rotation(bones_.at(part).parent).inverse() * (to - pivot(part));
    turn(part, turned);
}

void Pose::turn(const std::string& part, Rotation turned) {
    changes_[part].turn = rotation(bones_.at(part).parent).inverse() * turned;
}

void Pose::bend(const std::string& part, Vec3 angles) {
    changes_[part].turn = Rotation::fromAngles(angles);
}

void Pose::reach(const Limb& limb, Vec3 target, Vec3 joint) {
    const Vec3 upper = bones_.at(limb.lower).pivot - bones_.at(limb.upper).pivot;
    const Vec3 lower = limb.end - bones_.at(limb.lower).pivot;
    const float a = length(upper), b = length(lower);

    const Vec3 root = pivot(limb.upper), along = normalised(target - root);
    const float span = std::clamp(length(target - root), std::abs(a - b) + 0.01f, (a + b) * 0.999f);
    const Vec3 hinge = normalised(cross(joint, along));
    // How far along the line to the target the joint lies. With a = 3, b = 4 and span = 5 it is
    // 1.8, and the joint stands sqrt(9 - 3.24) = 2.4 off the line, on the side of `joint`.
    const float ahead = (a * a - b * b + span * span) / (2 * span);
    const Vec3 middle = along * ahead + cross(along, hinge) * std::sqrt(std::max(a * a - ahead * ahead, 0.f));

    const Vec3 restHinge = cross(limb.joint, upper + lower);
    turn(limb.upper, frame(middle, hinge) * frame(upper, restHinge).inverse());
    turn(limb.lower, frame(along * span - middle, hinge) * frame(lower, restHinge).inverse());
}

Clip& animate(Model& model, const std::string& name, float seconds, const std::function<void(Pose&, float)>& pose) {
    const int steps = static_cast<int>(std::ceil(seconds * keysPerSecond));
    std::map<std::string, Keys> moves, turns;
    for (int step = 0; step <= steps; ++step) {
        Pose now(model);
        pose(now, static_cast<float>(step) / steps);
        const float time = seconds * step / steps;
        for (const auto& [part, change] : now.changes()) {
            Keys& keys = turns[part];
            // Each turn is unwound against the key before it, and the first against zero.
            keys.push_back({time, anglesNear(change.turn, keys.empty() ? Vec3{} : keys.back().value), Ease::linear});
            moves[part].push_back({time, change.offset, Ease::linear});
        }
    }

    Clip& clip = model.clip(name, seconds);
    for (const auto& [part, keys] : turns) clip.turn(part, keys);
    for (const auto& [part, keys] : moves)
        if (std::ranges::any_of(keys, [](const Key& key) { return key.value != Vec3{}; })) clip.move(part, keys);
    return clip;
}

float Stride::swing(float phase) const {
    return saturate((wrapped(phase) - contact) / (1 - contact));
}

Vec2 Stride::foot(float phase) const {
    const float travel = speed * seconds * contact;
    if (wrapped(phase) <= contact) return {travel * (0.5f - wrapped(phase) / contact), 0};

    // The foot leaves and meets the ground still moving backward, and is highest early in its swing.
    const float t = swing(phase);
    // Gives the foot its ground speed at both ends of the swing, where the smooth step is at rest.
    // The cap of 1.6 limits the overshoot once `contact` falls below about 0.38.
    const float followThrough = travel * std::min((1 - contact) / contact, 1.6f) * t * (1 - t) * (1 - 2 * t);
    return {travel * (smoothStep(0, 1, t) - 0.5f) - followThrough, lift * std::sin(pi * std::pow(t, 0.75f))};
}

float wrapped(float phase) {
    return phase - std::floor(phase);
}

float wave(float phase) {
    return std::sin(2 * pi * phase);
}

} // namespace art
