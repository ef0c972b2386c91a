#pragma once

#include <functional>
#include <map>
#include <string>

#include "kit/model.h"

namespace art {

/// Two parts in a row that bend at the pivot of the second: an arm or a leg.
struct Limb {
    std::string upper, lower;
    /// Where the lower part ends, and which way the joint points, both at rest.
    Vec3 end, joint;
};

/// One moment of a jointed model, described in the model's own space. Pose a parent before its children.
class Pose {
public:
    /// How a part differs from its rest, as a clip stores it.
    struct Change {
        Vec3 offset;
        Rotation turn;
    };

    explicit Pose(const Model& model);

    void place(const std::string& part, Vec3 pivot, Rotation turn);
    /// Turns a part and leaves its pivot where its parent has carried it.
    void turn(const std::string& part, Rotation turn);
    /// Turns a part against its parent.
    void bend(const std::string& part, Vec3 angles);
    /// Bends a limb so that its end is at `target`, or as near as it gets, with its joint towards `joint`.
    void reach(const Limb& limb, Vec3 target, Vec3 joint);

    Vec3 pivot(const std::string& part) const;
    Rotation rotation(const std::string& part) const;
    const std::map<std::string, Change>& changes() const { return changes_; }

private:
    struct Bone {
        std::string parent;
        Vec3 pivot;
    };

    void learn(const std::list<Part>& parts, const std::string& parent);

    std::map<std::string, Bone> bones_;
    std::map<std::string, Change> changes_;
};

/// Adds a clip that follows `pose(Pose&, phase)` as the phase goes from 0 to 1.
Clip& animate(Model& model, const std::string& name, float seconds, const std::function<void(Pose&, float)>& pose);

/// The round that a foot makes under a body that moves at a steady speed.
struct Stride {
    float speed = 1, seconds = 1;
    /// The share of the round that the foot spends on the ground.
    float contact = 0.6f;
    float lift = 0.1f;

    /// The foot's offset (forward, up). It lands at phase 0 and stays on one spot of the ground until it lifts.
    Vec2 foot(float phase) const;
    /// 0 on the ground, then from 0 to 1 through the air.
    float swing(float phase) const;
};

/// The part of a number after the point.
float wrapped(float phase);
/// A sine that repeats once as the phase goes from 0 to 1.
float wave(float phase);

} // namespace art
