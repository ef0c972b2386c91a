/*
 * Makes three shotguns that are loaded in different ways: shell by shell through clips that follow
 * each other, with a box magazine, or by breaking the barrels open. Each is filled as a ViewModel
 * and then saved. The helpers add clips whose tracks name parts that the calling function makes,
 * and both shell reloads need the left hand held first, since they measure its reach. The first
 * two weapons share the pump stroke.
 */
#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

// One set of keys moves both pump and hand, so the hand cannot slip off. The jolt at 0.45 falls in
// the pause from 0.42 to 0.5, while the pump is 9 back.
void addPumpClip(ViewModel& weapon, float seconds) {
    const Keys stroke{{0.1f, {}}, {0.42f, {0, 0, -9}}, {0.5f, {0, 0, -9}}, {0.8f, {}}};
    weapon.presentClip("pump", seconds, {0, 0, -1}, {-5, -2, -7}, 0.45f).move("pump", stroke).move("leftHand", stroke);
}

void addShellByShellReload(ViewModel& shotgun) {
    // The three clips meet in one pose: the gun at offset and rolled, the hand at away. "open"
    // ends in it, "load" starts and ends in it and so can be repeated for each shell, and "close"
    // starts from it. A change at one of these ends has to be made at the others.
    const Vec3 offset{-3, 6, 6}, rolled{-14, -22, -42};
    const Vec3 atGate = shotgun.reach({0, -7, 9}), away = atGate + Vec3{0, -18, -8};
    shotgun.clip("open", 0.35f)
        .move("gun", {{0, {}}, {1, offset}})
        .turn("gun", {{0, {}}, {1, rolled}})
        .move("leftHand", {{0, {}}, {1, away}});
    shotgun.clip("load", 0.42f)
        .move("gun", {{0.3f, offset}, {0.45f, offset + Vec3{0, 0.5f, 0.9f}}, {0.8f, offset}})
        .turn("gun", {{0, rolled}})
        .move("leftHand", {{0, away}, {0.3f, atGate, Ease::out}, {0.45f, atGate + Vec3{0, 1.5f, 4}}, {1, away}});
    // The hand is back on the fore-end at 0.4, just as the pump starts, and the two share their
    // keys until 0.85.
    const Vec3 drawn{0, 0, -9};
    shotgun.clip("close", 0.7f)
        .move("gun", {{0, offset}, {0.45f, {}}})
        .turn("gun", {{0, rolled}, {0.45f, {-6, 0, -6}}, {1, {}}})
        .move("leftHand", {{0, away}, {0.4f, {}}, {0.62f, drawn}, {0.85f, {}}})
        .move("pump", {{0.4f, {}}, {0.62f, drawn}, {0.85f, {}}});
}

void bakeShotgun(Oven& oven) {
    constexpr float sightLine = 3.2f;
    ViewModel shotgun("shotgun", {-16.5f, 11, -41});
    Part& gun = shotgun.gun();
    gun += pistolGrip(walnut) + woodenStock(walnut) +
           profile({{-5, -3.6f}, {-5, 0.4f}, {-1, 2}, {17, 2}, {17, -4.2f}, {7, -4.2f}}, 3.8f, blued);
    gun += pins({{-2, -2.2f}, {14.5f, -2.6f}}, 3.8f) + block({7, -4.4f}, {15, -3.8f}, 2.2f, brass);
    gun += barrel(17, 62, 0.3f, 1.25f, gunmetal) + rod(17, 54, -2.5f, 1.15f, gunBlack) +
           block({51, -3.8f}, {53, 1.7f}, 2.7f, steel);
    gun += block({17, 1.4f}, {61, 2}, 0.9f, gunBlack) + notchSight(3, 2, sightLine) + postSight(59, 2, sightLine);
    gun += block({2, -2.4f}, {13, 0.6f}, 1, polymer).at(-2.2f, 0, 0);
    gun += shotShell().scaled(0.85f).turned(90, 0, 0).at(-3.2f, 1.4f, 3.8f).repeated(4, {0, 0, 2.4f});
    gun.part("pump", {},
             rod(25, 42, -2.4f, 2.35f, wood) + rod(27.5f, 28.1f, -2.4f, 2.45f, woodDark).repeated(8, {0, 0, 1.65f}));
    shotgun.hold(Side::right, triggerGrasp());
    Part& hand = shotgun.hold(Side::left, foreEndGrasp({0, -2.6f, 32}, 2.3f));
    // The shell hangs from the hand and so goes where it goes. It is an extra in its own right,
    // because leaving out the hand's mesh does not leave out its children.
    shotgun.extra(hand, "handShell", {}, shotShell().at(0, -1.6f, 32));
    shotgun.aimFrom({0, sightLine, -34});
    shotgun.firesFrom({0, 0.3f, 62}, {2, 0.5f, 10});

    shotgun.drawClip(0.6f);
    shotgun.hideClip();
    shotgun.recoilClip(0.32f, 5, 8);
    addPumpClip(shotgun, 0.5f);
    addShellByShellReload(shotgun);
    shotgun.save(oven);
}

void bakeBlaster(Oven& oven) {
    constexpr float sightLine = 6.2f;
    ViewModel blaster("blaster", {-17, 12.5f, -43});
    Part& gun = blaster.gun();
    gun += pistolGrip(polymer) + tubeStock(polymer) + block({-6, -3.6f}, {19, 2.6f}, 4.4f, slate);
    gun += block({-3, -0.2f}, {12, 1.2f}, 4.55f, orange) + pins({{-3, -2.2f}, {5, -2.2f}, {17, -2.2f}}, 4.4f);
    gun += block({19, -1.2f}, {46, 2.6f}, 4, steel) + slots({22, 0.9f}, {1.3f, 1.5f}, 9, 2.6f, 4) + rail(-5, 18, 2.5f);
    gun += rod(19, 46, -2.8f, 1.3f, gunBlack) + muzzleBrake(53, 2);
    gun += notchSight(0, 3.3f, sightLine) + postSight(43, 2.6f, sightLine);
    gun.part("pump", {}, block({27, -5.4f}, {42, -1.2f}, 5, orange) + slots({29.5f, -3.3f}, {0.7f, 2.6f}, 6, 2, 5));
    blaster.hold(Side::right, triggerGrasp());
    blaster.hold(Side::left, foreEndGrasp({0, -3.4f, 33}, 2.4f));
    blaster.aimFrom({0, sightLine, -33});
    blaster.firesFrom({0, 0, 53}, {2.4f, 0.5f, 10});

    blaster.drawClip(0.6f);
    blaster.hideClip();
    blaster.recoilClip(0.22f, 4, 5);
    addPumpClip(blaster, 0.36f);
    const Mesh box = profile({{8, -3}, {16, -3}, {18, -16}, {10, -17.5f}}, 3.4f, polymer) +
                     slots({12.6f, -10}, {1, 7}, 1, 0, 3.4f).painted(hullRed);
    blaster.magazine(box, {0, -15, 13}, {0, -1, 0.1f}, 2);
    blaster.save(oven);
}

/// Breaks the gun open and thumbs a shell into each of the named barrels at its time.
void addBreakReload(ViewModel& thumper, const std::string& name, float seconds,
                    const std::vector<std::pair<std::string, float>>& loads) {
    const Vec3 broken{34, 0, 0}, atBreech = thumper.reach({-3, 3, 3}), away = atBreech + Vec3{-14, -24, -8};
    // The jolt at 0.8 peaks at 0.83, the moment the barrels snap shut.
    Clip& clip =
        thumper.presentClip(name, seconds, {-4, 3, 8}, {-26, -34, 6}, 0.8f)
            .turn("barrels", {{0.06f, {}}, {0.18f, broken, Ease::overshoot}, {0.76f, broken}, {0.83f, {}, Ease::in}});
    // Loads must come in order of time and more than 0.17 apart, as each begins 0.17 before its
    // shell is home. The first has to be later than 0.37, or its keys would cross the shell's at
    // 0.2, and the last should be done by 0.76, when the barrels start to close. For 0.5 and 0.7
    // the loop adds keys at 0.33, 0.44, 0.5, 0.53, 0.64 and 0.7.
    Keys hand{{0.12f, {}}};
    for (const auto& [shell, time] : loads) {
        const Vec3 fetched{-14, -24, -18};
        hand.insert(hand.end(), {{time - 0.17f, away}, {time - 0.06f, atBreech}, {time, atBreech + Vec3{0, -1, 3}}});
        // One part plays both the old shell and the new. It leaves its barrel at 0.2 by a jump,
        // comes back along with the hand, is 7 behind its seat at 0.06 before its time, and then
        // slides in.
        clip.move(shell, {{0.18f, {}},
                          {0.2f, fetched, Ease::step},
                          {time - 0.17f, fetched},
                          {time - 0.06f, {0, 0, -7}},
                          {time, {}}});
    }
    hand.push_back({0.86f, {}});
    clip.move("leftHand", hand);
}

void bakeThumper(Oven& oven) {
    constexpr float sightLine = 2.7f;
    ViewModel thumper("thumper", {-16, 11, -42});
    Part& gun = thumper.gun();
    gun += pistolGrip(wood) + woodenStock(wood) +
           profile({{-5, -3.8f}, {-5, 0}, {2, 1.5f}, {7, 1.5f}, {7, -1.8f}, {12, -1.8f}, {12, -3.8f}}, 5.6f, steel);
    gun += block({-3, -3}, {5.5f, -0.4f}, 5.8f, brass) + pins({{-1.5f, -1.7f}, {4, -1.7f}, {10.5f, -2.8f}}, 5.8f);
    gun += profile({{-1, 0}, {1.4f, 0}, {1.2f, 2.4f}, {-1.6f, 3.4f}, {-1.8f, 2.7f}, {-0.2f, 1.8f}}, 0.8f, gunBlack)
               .at(2, 0, 0)
               .mirrored();
    // The pivot is the hinge, so the shells and muzzle markers added to this part swing down with
    // the barrels.
    Part& barrels = gun.part("barrels", {0, -2.8f, 11});
    barrels += (barrel(7, 50, 0, 1.55f, blued) + rod(6.9f, 8, 0, 1.1f, black)).at(1.5f, 0, 0).mirrored();
    barrels += block({7, 0.6f}, {50, 1.7f}, 1, gunBlack) + postSight(48, 1.6f, sightLine) +
               block({12, -3.8f}, {34, -0.6f}, 5.4f, wood);
    barrels.part("shellLeft", {}, shotShell().at(-1.5f, 0, 6.75f));
    barrels.part("shellRight", {}, shotShell().at(1.5f, 0, 6.75f));
    barrels.marker("muzzleLeft", {-1.5f, 0, 50});
    barrels.marker("muzzleRight", {1.5f, 0, 50});
    // The port is set directly because firesFrom would also put a single "muzzle" on the gun,
    // which does not tip with the barrels.
    gun.marker("port", {0, 3, 5});
    thumper.hold(Side::right, triggerGrasp());
    thumper.hold(Side::left, foreEndGrasp({0, -2, 26}, 2.6f));
    thumper.aimFrom({0, sightLine + 0.3f, -36});

    thumper.drawClip(0.6f);
    thumper.hideClip();
    thumper.recoilClip(0.45f, 6, 12);
    addBreakReload(thumper, "reload", 2.2f, {{"shellLeft", 0.5f}, {"shellRight", 0.7f}});
    // Only the left shell is replaced here. The right one gets a rest track on saving, since
    // "reload" moves it, and so stays in its barrel.
    addBreakReload(thumper, "reload2", 1.6f, {{"shellLeft", 0.5f}});
    thumper.save(oven);
}

} // namespace

void bake(Oven& oven) {
    bakeShotgun(oven);
    bakeBlaster(oven);
    bakeThumper(oven);
}

} // namespace art
