/*
 * Builds a soldier's clips out of stances, which say where his hands and feet are and leave the
 * joints to `Stance::apply`. `atEase`, `aiming` and `kneeling` choose a stance by how the weapon
 * is held, and the clips alter copies. Looping clips work out a stance from the phase, while
 * one-off clips list stances by time for `animateStances`. The jolts bypass stances and turn the
 * waist directly. The body must have its named parts before the two public functions run.
 */
#include "models/parts/soldier_clips.h"

#include <cmath>

#include "models/parts/soldier_body.h"
#include "models/parts/soldier_stance.h"

namespace art {
namespace {

using Hold = HeldWeapon::Hold;

Stance atEase(const HeldWeapon& weapon) {
    Stance s;
    switch (weapon.hold) {
        // `letGo` stays 0 here, so the left hand keeps to the fore grip; the other two holds set
        // it to 1 and use `freeHand`. The yaw of -58 swings the muzzle across the body, towards
        // his left.
        case Hold::shouldered: s.grip = {0.13f, 0.13f, 0.25f}, s.weaponAngles = {22, -58, 0}; break;
        case Hold::overShoulder: s.grip = {0.2f, 0.42f, 0.27f}, s.weaponAngles = {-18, 0, 0}, s.letGo = 1; break;
        case Hold::oneHanded: s.grip = {0.28f, -0.1f, 0.2f}, s.weaponAngles = {55, 0, 0}, s.letGo = 1; break;
    }
    return s;
}

Stance aiming(const HeldWeapon& weapon) {
    Stance s{.hips = {0, 0.93f, -0.03f},
             .hipsAngles = {0, 28, 0},
             .chestAngles = {7, 36, 0},
             .headAngles = {4, 3, -7},
             .leftAnkle = {-0.14f, 0.09f, 0.2f},
             .leftFootAngles = {0, 10, 0},
             .rightAnkle = {0.18f, 0.09f, -0.24f},
             .rightFootAngles = {0, 50, 0}};
    switch (weapon.hold) {
        // `holdAt` takes an offset along the model's axes and undoes `chestAngles`, which must be
        // set by now. With `weaponAngles` left at zero, the weapon points straight ahead however
        // far the chest is twisted.
        case Hold::shouldered: s.holdAt({0.15f, 0.34f, 0.22f}); break;
        case Hold::overShoulder: s.holdAt({0.2f, 0.385f, 0.22f}); break;
        case Hold::oneHanded:
            s.grip = {0.3f, 0.3f, 0.24f};
            s.freeHand = {-0.25f, 0.14f, 0.32f};
            s.letGo = 1;
            break;
    }
    return s;
}

/// Down on the right knee, low enough for sandbags.
Stance kneeling(const HeldWeapon& weapon) {
    Stance s = atEase(weapon);
    // The hip joints are 0.05 below the hips, so about 0.44 up, and the thigh is 0.42 long: the
    // right knee comes down close to the ground.
    s.hips = {0, 0.49f, -0.14f};
    s.hipsAngles = {8, 12, 0};
    s.chestAngles = {20, 8, 0};
    s.headAngles = {6, 0, 0};
    s.leftAnkle = {-0.16f, 0.09f, 0.2f};
    s.rightAnkle = {0.12f, 0.19f, -0.36f};
    s.rightFootAngles = {62, 14, 0};
    if (weapon.hold == Hold::shouldered) s.grip = {0.15f, 0.2f, 0.26f}, s.weaponAngles = {-8, -48, 0};
    if (weapon.hold == Hold::overShoulder) s.weaponAngles = {4, 6, 0};
    if (weapon.hold == Hold::oneHanded) s.grip = {0.2f, 0.15f, 0.3f}, s.weaponAngles = {20, 0, 0};
    s.freeHand = {-0.17f, 0.03f, 0.36f};
    return s;
}

/// A held stance that breathes, and looks `glance` degrees to each side.
void addHeld(Model& body, const std::string& name, float seconds, const HeldWeapon& weapon, Stance held, float glance) {
    animate(body, name, seconds, [&](Pose& pose, float phase) {
        Stance s = held;
        // The tanh flattens the top of the wave: 1 gives 0.99 and a half still gives 0.85, so the
        // head dwells at each side and crosses the middle quickly.
        const float look = glance * std::tanh(2.5f * wave(phase));
        s.hips += {0.008f * wave(phase), 0.004f * wave(2 * phase), 0};
        s.chestAngles += {1.2f * wave(2 * phase + 0.2f), look * 0.25f, 0};
        // Weapon angles are in the model's space and don't follow the chest, so they need the same
        // quarter of the look.
        s.weaponAngles += {0.8f * wave(2 * phase), look * 0.25f, 0};
        s.headAngles.y += look;
        s.apply(pose, weapon);
    });
}

struct Gait {
    Stride stride;
    float hipHeight, bounce, lean;
};

/// The heel lands first and the foot leaves from its toes, which stay where they are while it tips.
void step(const Gait& gait, float phase, Vec3& ankle, Vec3& angles) {
    constexpr float toeLength = 0.17f;
    const Stride& stride = gait.stride;
    const float swing = stride.swing(phase), planted = saturate(wrapped(phase) / stride.contact);
    const float push = 34 + gait.lean;
    // Ground and swing join without a jump. At a walk `push` is 37: the foot lands at -14, is flat
    // after a fifth of the contact, rises to 37 from 0.55 on, and swings from 37 back to -14.
    const float tip = swing > 0 ? mix(push, -14, smoothStep(0.3f, 0.95f, swing))
                                : push * smoothStep(0.55f, 1.f, planted) - 14 * smoothStep(0.2f, 0, planted);
    const Vec2 foot = stride.foot(phase);
    // Leads from the point that stays put, toes or heel, to the ankle. The same z is taken off
    // again below, so at a tip of 0 both pivots give the same ankle and changing over makes no
    // jump.
    const Vec3 fromToes{0, joints::ankle.y, tip > 0 ? -toeLength : 0.06f};
    ankle = Vec3{ankle.x, foot.y, foot.x - 0.03f - gait.lean * 0.005f - fromToes.z} +
            Rotation::fromAngles({tip, 0, 0}) * fromToes;
    angles = {tip, angles.y * 0.3f, 0};
}

void addGait(Model& body, const std::string& name, const HeldWeapon& weapon, const Gait& gait) {
    const bool running = gait.stride.contact < 0.5f;
    animate(body, name, gait.stride.seconds, [&](Pose& pose, float phase) {
        Stance s = atEase(weapon);
        // A walker is highest over his planted foot, and a runner lowest.
        const float overFoot = wave(2 * phase - gait.stride.contact + 0.25f);
        const float leftAhead = wave(phase + 0.3f), vigour = running ? 1.8f : 1;
        s.hips = {-0.015f * wave(phase), gait.hipHeight + gait.bounce * (running ? -overFoot : overFoot), 0};
        s.hipsAngles = {gait.lean * 0.5f, 6 * leftAhead, 0};
        s.chestAngles = {gait.lean + overFoot, -4 * vigour * leftAhead, 1.5f * wave(phase)};
        s.headAngles = {gait.lean * 0.2f, 0, 0};
        s.leftAnkle.x = -0.095f;
        s.rightAnkle.x = 0.095f;
        // `step` reads the ankle's x and the foot's yaw before it writes, so x is set above and
        // the stance has to be fresh for each frame.
        step(gait, phase, s.leftAnkle, s.leftFootAngles);
        step(gait, phase + 0.5f, s.rightAnkle, s.rightFootAngles);

        s.weaponAngles += {2 * overFoot, s.chestAngles.y, 0};
        const auto swung = [&](float side, float ahead) {
            return running ? Vec3{side * 0.26f, 0.07f + 0.09f * ahead, 0.17f + 0.2f * ahead}
                           : Vec3{side * 0.28f, -0.19f + 0.03f * ahead, 0.07f + 0.16f * ahead};
        };
        s.freeHand = swung(-1, -leftAhead);
        if (weapon.hold == Hold::oneHanded) s.grip = swung(1, leftAhead);
        // Brings the muzzle from 22 degrees down to 4 degrees up, leaving the sway aside, with the
        // weapon higher on the chest.
        if (weapon.hold == Hold::shouldered && running) s.grip.y += 0.05f, s.weaponAngles += {-26, 8, 0};
        s.apply(pose, weapon);
    });
}

void addReload(Model& body, const HeldWeapon& weapon) {
    const Stance ready = aiming(weapon);
    Stance lowered = ready;
    lowered.headAngles = {22, 5, 0};
    lowered.chestAngles = {8, 20, 0};
    lowered.holdAt({0.16f, 0.17f, 0.25f});
    lowered.weaponAngles = {-24, -22, -18};
    lowered.letGo = 1;
    // Puts the left hand on the magazine: `weaponAngles` takes the point from the weapon's axes to
    // the model's, and the inverse takes it into the chest's, in which hands are given. A
    // grenade's magazine point is zero, so there the hands meet.
    lowered.freeHand = lowered.grip + Rotation::fromAngles(lowered.chestAngles).inverse() *
                                          (Rotation::fromAngles(lowered.weaponAngles) * weapon.magazine);
    Stance atPouch = lowered, seated = lowered;
    atPouch.freeHand = {-0.2f, -0.05f, 0.12f};
    // The hand rises 0.05 and the weapon 0.035, so the hand gains 0.015 on it, as if pushing the
    // magazine home.
    seated.grip.y += 0.035f;
    seated.freeHand.y += 0.05f;
    animateStances(body, "reload", weapon,
                   {{0, ready},
                    {0.3f, lowered},
                    {0.6f, atPouch},
                    {0.75f, atPouch},
                    {1.05f, lowered},
                    {1.15f, seated, Ease::out},
                    {1.55f, ready}});
}

/// The grenade leaves the hand 0.5 s in. Who holds a gun throws with his left.
void addThrow(Model& body, const HeldWeapon& weapon) {
    constexpr float release = 0.5f;
    const bool rightHanded = weapon.hold == Hold::oneHanded;
    const float side = rightHanded ? 1 : -1;
    const Stance ready = aiming(weapon);
    // Written for a right-handed throw; `side` and `joints::left` mirror the twist and the
    // throwing hand for the left. A gun then stays at a fixed grip, and `other` and `tilt` go
    // unused.
    const auto moment = [&](float lean, float twist, Vec3 throwing, Vec3 other, float tilt) {
        Stance s = ready;
        s.hips.z += lean * 0.005f;
        s.chestAngles = {lean, twist * side, 0};
        s.headAngles = {-8, 0, 0};
        s.letGo = 1;
        s.grip = rightHanded ? throwing : Vec3{0.27f, 0.05f, 0.22f};
        s.freeHand = rightHanded ? other : joints::left(throwing);
        s.weaponAngles = {rightHanded ? tilt : 20, 0, 0};
        return s;
    };
    Clip& clip = animateStances(body, "throw", weapon,
                                {{0, ready},
                                 {0.33f, moment(-12, 55, {0.46f, 0.58f, -0.16f}, {-0.5f, 0.5f, 0.4f}, -70)},
                                 {release, moment(10, -8, {0.26f, 0.82f, 0.3f}, {-0.32f, 0.1f, 0.15f}, 25), Ease::in},
                                 {0.68f, moment(24, -28, {0.02f, 0.15f, 0.46f}, {-0.32f, 0, -0.1f}, 90), Ease::out},
                                 {1.2f, ready}});
    if (rightHanded) {
        constexpr Vec3 whole{1, 1, 1}, gone{0.01f, 0.01f, 0.01f};
        // Here the weapon part is the grenade itself, so it shrinks to a hundredth within 0.03 s
        // of the release and is whole again at 1.15, before the clip ends at 1.2.
        clip.scale("weapon", {{0, whole}, {release, whole}, {release + 0.03f, gone}, {1.f, gone}, {1.15f, whole}});
    }
}

void addRoll(Model& body, const HeldWeapon& weapon) {
    Stance tucked = kneeling(weapon);
    tucked.hips = {0, 0.5f, 0};
    tucked.chestAngles = {62, 0, 0};
    tucked.headAngles = {95, 0, 0};
    tucked.leftAnkle = {-0.12f, 0.15f, 0.05f};
    tucked.rightAnkle = {0.12f, 0.15f, 0};
    tucked.weaponAngles = {0, -85, 0};
    const auto turned = [](Stance s, float angle, float rise) {
        s.tumble.x = angle;
        s.shift.y = rise;
        return s;
    };
    // The turn ends at 360 because angles are blended as plain numbers: a 0 would spin him back
    // from 345. The linear keys hold a nearly even rate, about 700 degrees a second, while `rise`
    // lifts or lowers the hips.
    animateStances(body, "roll", weapon,
                   {{0, atEase(weapon)},
                    {0.2f, turned(tucked, 45, 0.25f), Ease::in},
                    {0.32f, turned(tucked, 130, 0.2f), Ease::linear},
                    {0.46f, turned(tucked, 235, -0.28f), Ease::linear},
                    {0.62f, turned(tucked, 345, -0.06f), Ease::linear},
                    {0.9f, turned(atEase(weapon), 360, 0)}});
}

/// The knees give, then he goes over towards `tumble` and comes to lie with his hips at `landing` (x, z).
void addDeath(Model& body, const std::string& name, const HeldWeapon& weapon, Vec3 tumble, Vec2 landing) {
    Stance struck = atEase(weapon);
    struck.chestAngles = {-16, 10, 0};
    struck.headAngles = {-28, 0, 0};
    struck.letGo = 1;
    struck.freeHand = {-0.42f, 0.3f, 0.25f};
    Stance sagging = struck;
    sagging.hips.y = 0.68f;
    sagging.chestAngles = {18, 0, 0};
    sagging.headAngles = {30, 0, 0};
    sagging.tumble = tumble * 0.2f;
    sagging.shift = {landing.x * 0.25f, 0, landing.y * 0.25f};
    // Written as if upright, then laid down by `tumble`. Hands and feet have z 0, so a quarter
    // turn either way leaves them flat. The default hips at 0.965 and a shift of -0.82 put him
    // 0.145 above the ground.
    Stance lying{.headAngles = {0, 50, 0},
                 .leftAnkle = {-0.25f, 0.1f, 0},
                 .leftFootAngles = {40, -40, 0},
                 .rightAnkle = {0.14f, 0.22f, 0},
                 .rightFootAngles = {40, 70, 0},
                 .grip = {0.62f, 0.1f, 0},
                 .weaponAngles = {80, 90, 0},
                 .freeHand = {-0.5f, 0.7f, 0},
                 .letGo = 1,
                 .tumble = tumble,
                 .shift = {landing.x, -0.82f, landing.y}};
    Stance rebound = lying;
    rebound.shift.y += 0.05f;
    animateStances(body, name, weapon,
                   {{0, atEase(weapon)},
                    {0.15f, struck, Ease::out},
                    {0.55f, sagging},
                    {0.92f, lying, Ease::in},
                    {1.03f, rebound, Ease::out},
                    {1.2f, lying}});
}

/// These move the waist, which no other clip does, so they can play over any of them.
void addJolts(Model& body, const HeldWeapon& weapon) {
    body.clip("hit", 0.5f).turn("waist", {{0, {}}, {0.07f, {-19, 14, 6}, Ease::out}, {0.26f, {8, -4, -2}}, {0.5f, {}}});
    if (weapon.hold == Hold::overShoulder) {
        body.clip("fire", 0.5f).turn("waist", {{0, {}}, {0.07f, {-11, 5, 0}, Ease::out}, {0.5f, {}}});
        return;
    }
    Keys kicks{{0, {}}};
    for (const float shot : {0.f, 0.185f, 0.37f}) {
        // Key times have to rise: a kick peaks 0.04 s after its shot and is over at 0.18, just
        // before the next at 0.185. The last ends at 0.37 + 0.18 = 0.55, the length of the clip.
        kicks.push_back({shot + 0.04f, {-3.5f, 2.5f, -1.5f}, Ease::out});
        kicks.push_back({shot + 0.18f, {}});
    }
    body.clip("fire", 0.55f).turn("waist", kicks);
}

} // namespace

void addSoldierClips(Model& body, const HeldWeapon& weapon) {
    addHeld(body, "idle", 4, weapon, atEase(weapon), 3);
    addHeld(body, "look_around", 5, weapon, atEase(weapon), 38);
    addHeld(body, "aim", 3, weapon, aiming(weapon), 0);
    addHeld(body, "crouch", 3, weapon, kneeling(weapon), 10);
    // The game plays each gait at its ground speed over the speed given here.
    addGait(body, "walk", weapon, {{1.3f, 1.f, 0.58f, 0.07f}, 0.94f, 0.018f, 3});
    // A contact of 0.4 is under a half, so `addGait` takes its running branch; the walk's 0.58
    // does not.
    addGait(body, "jog", weapon, {{2.6f, 0.73f, 0.4f, 0.2f}, 0.925f, 0.025f, 9});
    addGait(body, "run", weapon, {{4.5f, 0.63f, 0.3f, 0.34f}, 0.91f, 0.03f, 15});
    addReload(body, weapon);
    addThrow(body, weapon);
    addRoll(body, weapon);
    addJolts(body, weapon);
    // A tumble of -90 about x drops him on his back and 90 on his face, so `landing` has the same
    // sign in z. The last two add a turn and a sideways landing.
    addDeath(body, "die_1", weapon, {-90, 0, 0}, {0, -0.75f});
    addDeath(body, "die_2", weapon, {90, 0, 0}, {0, 0.7f});
    addDeath(body, "die_3", weapon, {-90, 60, 0}, {-0.6f, -0.35f});
    addDeath(body, "die_4", weapon, {90, 70, 0}, {0.65f, 0.25f});
}

void addSidesteps(Model& body, const HeldWeapon& weapon) {
    constexpr Stride stride{2.5f, 0.5f, 0.42f, 0.13f};
    for (const float side : {-1.f, 1.f}) {
        animate(body, side < 0 ? "step_left" : "step_right", stride.seconds, [&](Pose& pose, float phase) {
            Stance s = aiming(weapon);
            const Vec2 left = stride.foot(phase), right = stride.foot(phase + 0.5f);
            s.hips.y = 0.88f - 0.02f * wave(2 * phase - 0.2f);
            s.hipsAngles.z = -5 * side;
            // The stride's travel goes along x here, towards `side`, and its lift along y. The
            // feet stay 0.31 apart in z, so one can pass the other.
            s.leftAnkle = {-0.15f + left.x * side, 0.09f + left.y, 0.13f};
            s.rightAnkle = {0.15f + right.x * side, 0.09f + right.y, -0.18f};
            s.apply(pose, weapon);
        });
    }
}

} // namespace art
