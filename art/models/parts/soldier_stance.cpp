/*
 * Turns a stance into a pose of the joints. `apply` sets the trunk first, since the hands are
 * measured from the chest, then bends legs and arms to reach their targets, and tips the whole
 * body last. `animateStances` blends the two stances around each moment and applies the result.
 */
#include "models/parts/soldier_stance.h"

#include "models/parts/soldier_body.h"

namespace art {
namespace {

Stance mix(Stance from, const Stance& to, float t) {
    // Each Vec3 field of a stance has to be listed, or it would jump at the keys instead of
    // blending.
    for (Vec3 Stance::*field :
         {&Stance::hips, &Stance::hipsAngles, &Stance::chestAngles, &Stance::headAngles, &Stance::leftAnkle,
          &Stance::leftFootAngles, &Stance::rightAnkle, &Stance::rightFootAngles, &Stance::grip, &Stance::weaponAngles,
          &Stance::freeHand, &Stance::tumble, &Stance::shift})
        from.*field = art::mix(from.*field, to.*field, t);
    from.letGo = art::mix(from.letGo, to.letGo, t);
    return from;
}

void plant(Pose& pose, const std::string& side, Vec3 restAnkle, Vec3 ankle, Vec3 angles) {
    const Vec3 knee = Rotation::fromAngles({-20, angles.y, 0}) * Vec3{0, 0, 1};
    pose.reach({"thigh" + side, "shin" + side, restAnkle, {0, 0, 1}}, ankle, knee);
    pose.turn("foot" + side, Rotation::fromAngles(angles));
}

} // namespace

void Stance::apply(Pose& pose, const HeldWeapon& weapon) const {
    const Rotation trunk = Rotation::fromAngles(chestAngles), aim = Rotation::fromAngles(weaponAngles);
    pose.place("hips", hips, Rotation::fromAngles(hipsAngles));
    pose.turn("chest", trunk);
    pose.turn("head", Rotation::fromAngles(headAngles));
    plant(pose, "_left", joints::left(joints::ankle), leftAnkle, leftFootAngles);
    plant(pose, "_right", joints::ankle, rightAnkle, rightFootAngles);

    const Vec3 chest = pose.pivot("chest"), right = chest + trunk * grip;
    const Vec3 left = art::mix(right + aim * weapon.foreGrip, chest + trunk * freeHand, letGo);
    pose.place("weapon", right, aim);
    pose.reach({"arm_right", "forearm_right", joints::palm, {0, 0, -1}}, right, trunk * Vec3{0.7f, -0.6f, -0.5f});
    pose.reach({"arm_left", "forearm_left", joints::left(joints::palm), {0, 0, -1}}, left,
               trunk * Vec3{-0.5f, -0.7f, -0.5f});

    // Places the hips a second time, now with the fall. The limbs were solved for an upright body
    // and are carried along; done earlier, their targets would no longer fit.
    pose.place("hips", hips + shift, Rotation::fromAngles(tumble) * Rotation::fromAngles(hipsAngles));
}

Clip& animateStances(Model& body, const std::string& name, const HeldWeapon& weapon,
                     const std::vector<StanceKey>& keys) {
    const float seconds = keys.back().time;
    return animate(body, name, seconds, [&](Pose& pose, float phase) {
        const float time = phase * seconds;
        // Needs two keys or more, with rising times. In the reload, 0.9 s falls between 0.75 and
        // 1.05 and gives 0.5, eased by the later key.
        size_t next = 1;
        while (next + 1 < keys.size() && keys[next].time < time) ++next;
        const StanceKey &from = keys[next - 1], &to = keys[next];
        mix(from.stance, to.stance, eased(to.ease, saturate((time - from.time) / (to.time - from.time))))
            .apply(pose, weapon);
    });
}

} // namespace art
