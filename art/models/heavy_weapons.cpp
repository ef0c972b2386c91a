/*
 * Models four hand-held heavy weapons with their animations and hands them to the oven. Each
 * builder fills one local ViewModel: fixed geometry goes into the gun part, pieces that can move
 * by themselves into named parts or the magazine, then come grips and view points, then clips, and
 * save comes last. Clips find parts by name, so the strings in both places must agree. Positions
 * are in weapon space, with z running towards the muzzle.
 */
#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

/// Opens the feed cover, changes the box with its belt and slaps the cover shut.
void addBeltReload(ViewModel& weapon, const std::string& name, float seconds) {
    const Vec3 lifted{62, 0, 0}, onCover = weapon.reach({-3, 5, 4}), onBox = weapon.reach({-5, -15, 11}), away = pouch;
    // Key times are shares of the clip, so one set serves both lengths: the box leaves at 0.2,
    // which is 0.68 s into a 3.4 s reload and 0.52 s into a 2.6 s one. An ease belongs to the
    // stretch that ends at its key.
    const Keys swap{{0.2f, {}}, {0.33f, away, Ease::in}, {0.4f, away}, {0.56f, {}, Ease::out}};
    // While the box moves, the hand's keys are onBox plus the box's own offset, with the same
    // times and eases; change one track alone and the hand slides off the box. The 0.78 passed
    // here is also the moment the cover lands with the hand on it.
    weapon.presentClip(name, seconds, {-2, 2, 8}, {-8, -20, -12}, 0.78f)
        .turn("cover", {{0.07f, {}}, {0.15f, lifted}, {0.7f, lifted}, {0.78f, {}, Ease::in}})
        .move("box", swap)
        .move("leftHand", {{0, {}},
                           {0.07f, onCover},
                           {0.14f, onCover + Vec3{0, 8, 6}},
                           {0.2f, onBox},
                           {0.33f, onBox + away, Ease::in},
                           {0.4f, onBox + away},
                           {0.56f, onBox, Ease::out},
                           {0.7f, onCover + Vec3{0, 9, 6}},
                           {0.78f, onCover, Ease::in},
                           {0.95f, {}}});
}

void bakeMachineGun(Oven& oven) {
    // Post, notch and aiming point all take this height, so they stay in line when it changes.
    constexpr float sightLine = 6.4f;
    ViewModel weapon("machinegun", {-19, 13.5f, -46});
    Part& gun = weapon.gun();
    gun += pistolGrip(polymer) + woodenStock(oliveDark) + block({-6, -3.6f}, {24, 1.8f}, 5, gunmetal);
    gun += pins({{-4, -2}, {-1, -2}, {19, -2}, {22, -2}, {19, 0.4f}, {22, 0.4f}}, 5);
    gun += block({24, -4.6f}, {41, -0.2f}, 5.4f, oliveDark) + block({24, -0.4f}, {44, 2.2f}, 3.8f, blued) +
           slots({26.5f, 1}, {1.6f, 1}, 6, 3, 3.8f);
    gun += rod(41, 64, 0, 1.1f, gunBlack) + rod(41, 55, -2.6f, 0.9f, gunmetal) +
           block({53, -3.6f}, {55.5f, 2}, 2.2f, gunmetal) + muzzleBrake(68, 1.5f);
    gun += postSight(54, 2, sightLine) + tube({1.8f, -4, 52}, {2.6f, -5.6f, 66}, 0.5f, steel).mirrored();
    gun += sweep({{1.5f, 1, 27}, {4.5f, 5, 26}, {4.5f, 5, 23}}, {0.45f}, steel) +
           rod(14, 24, 5, 1.1f, walnut, 8).at(4.5f, 0, 0);
    // The pivot at z = 18 is the front end of the cover, so the reload's 62 degree turn lifts the
    // rear. The rail and notch sight belong to this part and rise with it.
    gun.part("cover", {0, 2.4f, 18},
             block({-3, 1.8f}, {18, 4}, 5.4f, blued) + rail(4, 17, 3.9f) + notchSight(0, 4, sightLine));

    Part& can = gun.part("box", {},
                         block({7, -17}, {16, -5}, 13, olive).at(-3, 0, 0) +
                             block({6.7f, -7}, {16.3f, -4.6f}, 13.6f, oliveDark).at(-3, 0, 0));
    can += box({7, 1.4f, 9.2f}, yellow).at(-4, -11, 11.5f);
    // The last round to go is the one in the feed tray.
    for (int number = 1; number <= 8; ++number) {
        // The belt is an arc of radius 5.4: round 1 is at its top, {-2.6, 1.6}, and round 8, at 98
        // degrees, is down at {-7.9, -4.6}, level with the top of the box.
        const float angle = 14.f * (number - 1);
        const Vec3 at{-2.6f - 5.4f * sinDegrees(angle), -3.8f + 5.4f * cosDegrees(angle), 8};
        // The rounds are parts of the box, so they leave and return with it. A pivot does not move
        // a mesh, hence the second use of at.
        can.part("bullet" + std::to_string(number), at,
                 (cartridge(7.4f, 0.6f) + rod(2, 3.4f, 0, 0.72f, gunBlack, 6)).at(at));
    }
    weapon.hold(Side::right, triggerGrasp());
    weapon.hold(Side::left, foreEndGrasp({0, -2.8f, 32}, 2.6f));
    weapon.aimFrom({0, sightLine, -34});
    weapon.firesFrom({0, 0, 68}, {2.6f, -1, 11});

    weapon.drawClip(0.8f);
    weapon.hideClip();
    Clip& shot = weapon.recoilClip(0.11f, 0.9f, 0.8f);
    for (int number = 1; number <= 8; ++number) {
        const float angle = 14.f * (number - 1);
        // Each round starts one place back along the arc and slides home. The direction is the
        // arc's tangent and 1.3 is the spacing: 5.4 times 14 degrees in radians is 1.32. Round 1
        // starts at -1.3 in x, about where round 2 rests. The angle must match the one that placed
        // the rounds.
        shot.move("bullet" + std::to_string(number),
                  {{0, Vec3{-cosDegrees(angle), -sinDegrees(angle), 0} * 1.3f}, {1, {}}});
    }
    addBeltReload(weapon, "reload", 3.4f);
    addBeltReload(weapon, "reload2", 2.6f);
    weapon.save(oven);
}

void bakeMinigun(Oven& oven) {
    ViewModel minigun("minigun", {-26, 18, -52});
    Part& gun = minigun.gun();
    gun += turning({{4, -6}, {6, -3}, {6, 16}, {5, 19}}, gunmetal, 12) + rod(1, 3, 0, 6.3f, yellow, 12) +
           rod(12, 14, 0, 6.3f, gunBlack, 12);
    gun += rod(-2, 12, -4, 2.8f, steel).at(6, 0, 0) + block({-5, 4}, {10, 7}, 3, gunBlack) +
           pins({{-3, 6.2f}, {8, 6.2f}}, 3);
    gun += sweep({{-5.5f, 2, 16}, {-7, 10, 16}, {7, 10, 16}, {5.5f, 2, 16}}, {0.8f}, steel) +
           cylinder(1.4f, 10, rubber).alongX().at(0, 10, 16);
    gun += beam({0, 4, -5}, {0, 3, -13}, {2.4f, 2.4f}, gunBlack, 0.4f) + cylinder(1.6f, 11, rubber).at(0, 0, -13);

    // The copies go round the y axis, so a barrel is stood upright, pushed out by 3, copied six
    // times and only then laid along z again.
    Mesh cluster =
        barrel(18, 66, 0, 1, blued).turned(-90, 0, 0).at(3, 0, 0).around(6).alongZ() + rod(18, 60, 0, 1, gunBlack);
    for (float z : {20.f, 40.f, 58.f, 62.f}) cluster += rod(z, z + 1.8f, 0, 4.6f, z < 50 ? gunBlack : steel, 6);
    gun.part("barrels", {}, cluster);

    Mesh feed = rod(0, 13, -11, 7, olive, 12).at(-9, 0, 0) + rod(-0.4f, 13.4f, -11, 2, steel).at(-9, 0, 0);
    // A quarter circle of rounds from {-5.6, 2} beside the gun to {-11.6, -4}, the height of the
    // drum's top: -11 + 7.
    for (int i = 0; i < 7; ++i)
        feed += cartridge(8, 0.65f).at(-5.6f - 6 * sinDegrees(15.f * i), -4 + 6 * cosDegrees(15.f * i), 3.5f);
    minigun.hold(Side::right, fistGrasp({0, 0, -13}, {}, 1.6f));
    gun += cylinder(1.5f, 12, rubber).at(0, -11, 17);
    minigun.hold(Side::left, fistGrasp({0, -12, 17}, {0, 20, 0}, 1.5f));
    minigun.aimFrom({-23, 18, -55});
    minigun.firesFrom({0, 2, 68}, {-5, 2, 10});

    minigun.drawClip(0.9f);
    minigun.hideClip();
    minigun.recoilClip(0.08f, 0.6f, 0.3f);
    minigun.magazine(feed, {-12, -12, 6}, {-0.8f, -0.6f, 0}, 3);
    minigun.save(oven);
}

void bakeRocketLauncher(Oven& oven) {
    constexpr float axis = 1.5f, sightLine = 8.6f;
    ViewModel launcher("rpg", {-20, 12.5f, -37});
    Part& gun = launcher.gun();
    gun += turning({{4.6f, -52}, {2.4f, -40}, {2.4f, 30}, {2.8f, 31}, {2.8f, 34}}, blued, 12).at(0, axis, 0);
    gun += rod(-26, 2, axis, 3.4f, wood, 12) + rod(-27, -25, axis, 3.6f, gunBlack, 12).repeated(3, {0, 0, 13.5f});
    gun += pistolGrip(walnut) + block({-4, -3}, {8, 0}, 2.8f, gunmetal) + block({18, -13}, {21.6f, 0}, 2.8f, walnut);
    gun += rod(17, 23, axis, 2.8f, gunBlack, 12) + reflexSight(9, 3.6f, sightLine);
    // The round's tail sits at z = 27, 7 inside the tube's mouth at 34; its widest part, from 47
    // to 53, stays outside.
    gun.part("rocket", {0, axis, 40}, rocketRound().at(0, axis, 27));
    launcher.hold(Side::right, triggerGrasp());
    launcher.hold(Side::left, fistGrasp({0, -7.5f, 19.8f}, {0, 20, 0}, 1.6f));
    launcher.aimFrom({0, sightLine, -17});
    launcher.firesFrom({0, axis, 38}, {});

    launcher.drawClip(0.8f);
    launcher.hideClip();
    launcher.recoilClip(0.5f, 6, 5);
    // lined puts the tail at 27 + 14 = 41, clear of the mouth at 34, so the round can be brought
    // level before it is pushed in.
    const Vec3 onRocket = launcher.reach({0, axis - 1, 38}), lined{0, 0, 14}, away{-14, -52, 0};
    // The round is already down at away when the clip begins. Its turn ends at 0.55, before the
    // push starts at 0.58, or the tail would cut through the tube wall. From 0.25 on the hand
    // copies the round's offsets and eases.
    launcher.presentClip("reload", 2.4f, {0, -5, -6}, {-10, -16, -8}, 0.72f)
        .move("rocket", {{0, away}, {0.25f, away}, {0.52f, lined, Ease::out}, {0.58f, lined}, {0.72f, {}, Ease::in}})
        .turn("rocket", {{0.25f, {-50, -20, 0}}, {0.55f, {}}})
        .move("leftHand", {{0, {}},
                           {0.2f, onRocket + away},
                           {0.25f, onRocket + away},
                           {0.52f, onRocket + lined, Ease::out},
                           {0.58f, onRocket + lined},
                           {0.72f, onRocket, Ease::in},
                           {0.95f, {}}});
    launcher.save(oven);
    saveItem(oven, "rocket", rocketRound());
}

void bakeFlamethrower(Oven& oven) {
    ViewModel weapon("flamethrower", {-18, 12.5f, -44});
    Part& gun = weapon.gun();
    gun += pistolGrip(rubber) + block({-7, -3.2f}, {12, 2.2f}, 4.4f, rust) + pins({{-4, -1}, {9, -1}}, 4.4f) +
           rod(12, 40, 0, 1.5f, steel);
    gun += turning({{1.6f, 36}, {3.2f, 40}, {3.2f, 54}, {3.8f, 57}}, gunmetal, 8) +
           slots({42.5f, 0}, {1.3f, 1.3f}, 5, 2.5f, 6) + rod(56, 57.1f, 0, 2.8f, black, 8);
    gun += sweep({{-2, 1.6f, 8}, {-3, 3, 14}, {-3, 2.6f, 34}, {-2, -4.2f, 42}, {0, -4.6f, 57}, {0, -3.4f, 60}}, {0.45f},
                 copper);
    gun += cone(0.7f, 0, 3.4f, rgb(0x6ab8ff), 6).glowing().turned(40, 0, 0).at(0, -2, 61);
    // The needle is raised before it is turned, so it swings about the dial's centre and not its
    // own. The white face and the needle are on the -z side, towards the aiming point.
    gun += (rod(0, 1.6f, 0, 2.3f, brass, 12) + rod(-0.1f, 1, 0, 1.9f, white, 12) +
            box({0.25f, 1.7f, 0.3f}, hullRed).at(0, 0.7f, -0.1f).turned(0, 0, -40))
               .turned(20, 15, 0)
               .at(-0.5f, 4.6f, 4);
    gun += torus(1.8f, 0.6f, hullRed, 8).at(0, 3.4f, 18) + cylinder(0.4f, 3, steel).at(0, 2, 18) +
           rod(25, 36, 0, 2.2f, rubber);
    weapon.hold(Side::right, triggerGrasp());
    weapon.hold(Side::left, foreEndGrasp({0, -0.3f, 30}, 2.2f));
    weapon.aimFrom({-11, 11, -44});
    weapon.firesFrom({0, 0, 58}, {});

    Mesh tank = lathe({{2, -20}, {4.6f, -18.5f}, {4.6f, -8}, {1.4f, -4.5f}, {1.4f, -1}}, orange, 12) +
                cylinder(4.7f, 3, white, 12).at(0, -13, 0);
    weapon.drawClip(0.7f);
    weapon.hideClip();
    weapon.clip("fire", 0.3f)
        .move("gun", {{0, {}}, {0.25f, {0.15f, 0.1f, -0.5f}}, {0.6f, {-0.15f, -0.1f, -0.3f}}, {1, {}}});
    // The vector {-0.57, -0.82, 0} is the tank's downward axis after its 35 degree tilt (sin 35 =
    // 0.57, cos 35 = 0.82), so angle and vector must change together.
    weapon.magazine(tank.turned(0, 0, -35).at(0, 0, 16), {-10, -15, 16}, {-0.57f, -0.82f, 0}, 2.4f);
    weapon.save(oven);
}

} // namespace

void bake(Oven& oven) {
    bakeMachineGun(oven);
    bakeMinigun(oven);
    bakeRocketLauncher(oven);
    bakeFlamethrower(oven);
}

} // namespace art
