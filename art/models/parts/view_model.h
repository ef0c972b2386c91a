#pragma once

#include <set>

#include "kit/kit.h"
#include "models/parts/gun_pieces.h"
#include "models/parts/hands.h"

namespace art {

/// A weapon in the player's hands. Lengths are in centimetres, and the times of keys are shares of their clip,
/// as the game's reload steps are. Everything hangs from the part "gun".
class ViewModel {
public:
    /// `hipEye` is where the player's eye is, seen from the weapon, while it is carried.
    ViewModel(std::string name, Vec3 hipEye);

    Part& gun() { return model_["gun"]; }
    /// A piece that only a clip brings into view, which the shop's model leaves out.
    Part& extra(Part& parent, const std::string& name, Vec3 pivot, Mesh mesh);
    /// Adds the part "leftHand" or "rightHand", to the gun unless another parent is given.
    Part& hold(Side side, const Grasp& grasp, Part* parent = nullptr);
    /// Where the eye is while aiming: on the line of sight.
    void aimFrom(Vec3 eye);
    void firesFrom(Vec3 muzzle, Vec3 ejectionPort);

    Clip& clip(const std::string& name, float seconds);
    /// Raises the weapon into view.
    Clip& drawClip(float seconds, const std::string& name = "ready");
    /// Lowers it, and outlasts the half second that a switch takes.
    Clip& hideClip(const std::string& name = "hide");
    Clip& recoilClip(float seconds, float kick, float climb, const std::string& name = "fire");
    Clip& idleClip(float seconds);
    /// Turns the weapon to the pose, keeps it there between two times with a jolt at `jolt`, and turns it back.
    Clip& presentClip(const std::string& name, float seconds, Vec3 offset, Vec3 angles, float jolt);
    /// Adds the magazine and its reload. The left hand takes it by `handle`, and it leaves in the direction `out`.
    Clip& magazine(const Mesh& mesh, Vec3 handle, Vec3 out, float seconds);

    /// How far the left hand must move to be at this point.
    Vec3 reach(Vec3 point) { return point - model_["leftHand"].pivot; }

    /// Saves "weapons/view/<name>", and the bare weapon as "weapons/<name>".
    void save(Oven& oven);
    void saveView(Oven& oven);

private:
    Mesh bare(const Part& part) const;

    std::string name_;
    Model model_;
    std::set<std::string> extras_;
};

/// Far enough down and to the left for a hand to be out of the picture.
constexpr Vec3 pouch{-8, -34, -12};

/// Saves a mesh given in centimetres as "weapons/<name>".
void saveItem(Oven& oven, const std::string& name, const Mesh& mesh);

} // namespace art
