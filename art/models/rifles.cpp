/*
 * Makes four weapons, each in a function of its own that fills a ViewModel and saves it. The bore
 * lies on the z axis with the muzzle toward +z. A function adds the fixed pieces and moving parts,
 * then the hands and the aiming eye, then the clips, which refer to parts by name. The left hand
 * has to come before the magazine, whose reload is measured from it, and saving comes last.
 */
#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

void bakeRifle(Oven& oven) {
    // One height serves both the sight's mesh and the aiming eye, so the two cannot drift apart
    // when it changes.
    constexpr float sightLine = 6.6f;
    ViewModel rifle("rifle", {-17, 12.5f, -42});
    // The reference stays good while more parts are added, because parts are kept in a std::list.
    Part& gun = rifle.gun();
    gun += pistolGrip(polymer) + tubeStock(tan) + block({-6.5f, -1.6f}, {16, 2.2f}, 3.6f, blued);
    gun +=
        profile({{-6, -1.4f}, {15.5f, -1.4f}, {15, -6.6f}, {7, -7.4f}, {6.4f, -3.4f}, {-4.6f, -3.4f}}, 3.4f, gunmetal);
    gun += pins({{-3.5f, -2.3f}, {14, -2.3f}, {3, -2.4f}}, 3.4f) + block({5.4f, -3}, {6.6f, 0.2f}, 4.2f, gunBlack);
    gun += block({-1.5f, -2.6f}, {1, -2}, 4, steel) + block({8, -0.2f}, {14, 1}, 3.75f, gunBlack);
    gun += block({-8, 1.2f}, {-6.2f, 2.1f}, 4.6f, gunBlack) + rod(15.5f, 17.5f, 0, 2.5f, gunBlack);
    gun += loft({chamferedZ({0, -0.2f, 17}, {4.6f, 5}, 1.3f), chamferedZ({0, -0.2f, 39}, {4.4f, 4.8f}, 1.3f),
                 chamferedZ({0, 0, 41}, {3.4f, 3.8f}, 1)},
                tan);
    gun += slots({20, 0}, {2.6f, 0.9f}, 5, 4, 4.6f) + rail(-5.5f, 40, 2.1f);
    // The 56 given to the brake is also the z of the muzzle marker below, so a change of length
    // belongs in both.
    gun += rod(40, 52, 0, 0.85f, gunBlack) + muzzleBrake(56, 1.25f);
    gun += reflexSight(5, 2.9f, sightLine) + block({37, 2.9f}, {39.6f, 3.8f}, 1.8f, gunBlack);
    gun.part("bolt", {}, boxBetween({-3, 0.1f, 12}, {0, 0.8f, 13.4f}, chrome, 0.2f));
    rifle.hold(Side::right, triggerGrasp());
    rifle.hold(Side::left, foreEndGrasp({0, -0.9f, 28}, 2.3f));
    rifle.aimFrom({0, sightLine, -27});
    rifle.firesFrom({0, 0, 56}, {2, 1, 10});

    Mesh magazine = profile({{7.8f, -5}, {14.4f, -5}, {14.8f, -12}, {17.2f, -19.5f}, {11, -21.4f}, {8.4f, -13}}, 2.5f,
                            tan.shade(0.85f));
    magazine += box({2.7f, 0.5f, 5}, polymer).at(0, -9.5f, 11.4f).repeated(4, {0, -2.6f, 0.55f});
    rifle.drawClip(0.55f);
    rifle.hideClip();
    // The bolt starts 4 back, as if already thrown by the shot, and is home at 0.7 of 0.14 s,
    // about 0.1 s in.
    rifle.recoilClip(0.14f, 0.8f, 0.9f).move("bolt", {{0, {0, 0, -4}}, {0.7f, {}}});
    // The bolt is held back from 0.1 and runs home between 0.8 and 0.83, after the magazine has
    // seated at 0.72. With this direction the fresh magazine waits at {-8, -43, -11.1}.
    rifle.magazine(magazine, {0, -17, 13}, {0, -1, 0.1f}, 2)
        .move("bolt", {{0, {}}, {0.1f, {0, 0, -4}}, {0.8f, {0, 0, -4}}, {0.83f, {}}});
    rifle.save(oven);
}

/// Lifts the bolt, draws it and runs it home.
void addBoltClip(ViewModel& sniper) {
    // The hand's keys at 0.32, 0.48, 0.52 and 0.68 are the bolt's own with onKnob added, so the
    // hand stays with the bolt as it slides. The bolt's pivot is the origin, so it turns about the
    // bore. The jolt at 0.66 peaks at 0.69, just after the bolt is home at 0.68.
    const Vec3 lifted{0, 0, 65}, back{0, 0, -8}, onKnob{5, 8, 0};
    sniper.presentClip("bolt", 0.9f, {-1, 0, 3}, {-4, -5, 14}, 0.66f)
        .turn("bolt", {{0.2f, {}}, {0.32f, lifted}, {0.68f, lifted}, {0.8f, {}}})
        .move("bolt", {{0.32f, {}}, {0.48f, back}, {0.52f, back}, {0.68f, {}}})
        .move("rightHand", {{0, {}},
                            {0.2f, onKnob * 0.6f},
                            {0.32f, onKnob},
                            {0.48f, onKnob + back},
                            {0.52f, onKnob + back},
                            {0.68f, onKnob},
                            {1, {}}});
}

void bakeSniper(Oven& oven) {
    constexpr float sightLine = 5.8f;
    ViewModel sniper("sniper", {-17.5f, 12.5f, -45});
    Part& gun = sniper.gun();
    gun += pistolGrip(oliveDark) + woodenStock(olive) + block({-27, -2}, {-15, 1}, 3.4f, polymer);
    gun +=
        profile({{-5, -0.8f}, {44, -0.8f}, {44, -3.6f}, {20, -5.4f}, {7, -5.4f}, {6, -3.6f}, {-5, -3.6f}}, 4.6f, olive);
    gun += slots({27, -2.2f}, {3, 0.9f}, 4, 4.2f, 4.6f) + pins({{0, -2.2f}, {9, -3}, {20, -3}}, 4.6f);
    gun += rod(-3, 19, 0, 1.9f, blued) + turning({{1.45f, 19}, {1.05f, 68}}, gunmetal) + muzzleBrake(73, 1.7f);
    gun += rail(-2, 18, 1.6f) + telescope(-7, 27, 2.4f, sightLine);
    gun += (tube({1.4f, -4.2f, 42}, {1.8f, -3.6f, 60}, 0.55f, gunBlack) + sphere(0.9f, rubber, 6).at(1.8f, -3.6f, 60))
               .mirrored();
    gun.part("bolt", {},
             rod(-6, 4, 0, 1.15f, chrome) + tube({0, 0, -3.5f}, {5, -1.6f, -4}, 0.4f, chrome) +
                 sphere(1.1f, gunBlack).at(5, -1.6f, -4));
    sniper.hold(Side::right, triggerGrasp());
    sniper.hold(Side::left, foreEndGrasp({0, -2.8f, 29}, 2.3f));
    sniper.aimFrom({0, sightLine, -18});
    sniper.firesFrom({0, 0, 73}, {2, 1, 5});

    sniper.drawClip(0.7f);
    sniper.hideClip();
    sniper.recoilClip(0.45f, 5, 6);
    // A reload that stops at 0.75 has its magazine in, at 0.72, but its left hand would be back
    // only at 0.94. On saving, this clip gets a rest track for that hand, because the reload moves
    // it, and so puts it back on the fore-end. The part of the reload that plays lasts 2.7 x 0.75
    // / 1.5 = 1.35 s.
    addBoltClip(sniper);
    // The game plays three quarters of this clip, at one and a half times its speed, and then cycles the bolt.
    sniper.magazine(block({8, -11}, {17, -4}, 3, gunmetal) + slots({10, -8}, {0.5f, 4}, 3, 2.5f, 3), {0, -11, 12},
                    {0, -1, 0}, 2.7f);
    sniper.save(oven);
}

/// Short, fat and fed from a drum.
void bakeSlugger(Oven& oven) {
    constexpr float sightLine = 5.6f;
    ViewModel slugger("slugger", {-17.5f, 12.5f, -44});
    Part& gun = slugger.gun();
    gun += pistolGrip(walnut) + woodenStock(walnut) + block({-5, -3.4f}, {19, 2.8f}, 4.8f, gunmetal);
    gun += block({-3, -0.6f}, {17, 1.4f}, 5, ochre) + pins({{-2, -2}, {8, -2}, {16, -2}}, 4.8f);
    gun += rod(19, 42, 0, 2.8f, steel, 12) + rod(21, 22, 0, 3.3f, gunBlack, 12).repeated(8, {0, 0, 2.4f});
    gun += block({42, -2.6f}, {50, 2.6f}, 6, gunBlack) + slots({44.4f, 0}, {1.4f, 3}, 2, 3, 6) +
           barrel(49, 50.6f, 0, 2, steel);
    gun +=
        block({22, -5.6f}, {38, -2.4f}, 4.2f, walnut) + notchSight(2, 2.8f, sightLine) + postSight(46, 2.6f, sightLine);
    slugger.hold(Side::right, triggerGrasp());
    slugger.hold(Side::left, foreEndGrasp({0, -4, 30}, 2.1f));
    slugger.aimFrom({0, sightLine, -33});
    slugger.firesFrom({0, 0, 51}, {2.5f, 1, 10});

    // The two inner discs are longer than the drum, by 0.4 and 1 at each end, so that they show on
    // its faces.
    const Mesh drum =
        rod(8, 15, -10, 7.4f, polymer, 14) + rod(7.6f, 15.4f, -10, 5, ochre, 14) + rod(7, 16, -10, 1.3f, steel);
    slugger.drawClip(0.65f);
    slugger.hideClip();
    slugger.recoilClip(0.5f, 4.5f, 6);
    slugger.magazine(drum, {-1, -16, 12}, {-0.3f, -1, 0}, 2.1f);
    slugger.save(oven);
}

void bakePulser(Oven& oven) {
    constexpr float sightLine = 7.4f;
    constexpr Colour charge = rgb(0x58e0ff);
    ViewModel pulser("pulser", {-17.5f, 13, -44});
    Part& gun = pulser.gun();
    gun += pistolGrip(polymer) + profile({{-26, 1},
                                          {-8, 1},
                                          {-3, 3.6f},
                                          {14, 3.6f},
                                          {21, 1.8f},
                                          {21, -4.6f},
                                          {8, -3.4f},
                                          {-12, -3.4f},
                                          {-22, -9},
                                          {-26, -9}},
                                         5, white.shade(0.88f));
    // The glowing bars are 5.45 wide and the block 5.3, so they stand out by 0.075 on either side.
    gun +=
        block({-3, -1.4f}, {19, 1.2f}, 5.3f, navy) + box({5.45f, 0.8f, 1.8f}, charge).glowing().repeated(6, {0, 0, 3});
    gun += rod(21, 47, 0, 1.1f, charge).glowing() +
           pipe(2.5f, 1.5f, 1.1f, copper, 10).alongZ().at(0, 0, 23).repeated(8, {0, 0, 2.6f});
    const Mesh prong = profile({{20, 2.2f}, {20, 3.6f}, {44, 3.8f}, {53, 1.8f}, {44, 2.4f}}, 2.6f, white.shade(0.88f));
    gun += prong + prong.turned(0, 0, 180) + block({21, -6}, {36, -3.2f}, 4, navy) + reflexSight(6, 3.5f, sightLine);
    pulser.hold(Side::right, triggerGrasp());
    pulser.hold(Side::left, foreEndGrasp({0, -4.6f, 29}, 2));
    pulser.aimFrom({0, sightLine, -27});
    // Lifting the cone by half its height puts its base at the origin, so the tilt swings it
    // outward from there. Seven of them around the axis make a star, which is then turned to face
    // along the bore.
    const Mesh ray = cone(1.3f, 0, 13, charge, 4).at(0, 6.5f, 0).turned(-75, 0, 0);
    const Mesh discharge =
        ray.around(7).alongZ() + ellipsoid({7, 7, 18}, white) + sphere(7, charge, 10).translucent(0.35f);
    // The mesh is shifted by the same 58 as the pivot, so a turn or a change of size acts around
    // the burst's own centre.
    pulser.extra(gun, "discharge", {0, 0, 58}, discharge.glowing().at(0, 0, 58));

    const Mesh cell = block({9, -13}, {15, -3}, 3.4f, navy) + box({3.6f, 6, 2}, charge).glowing().at(0, -8.5f, 12);
    pulser.drawClip(0.6f);
    pulser.hideClip();
    pulser.recoilClip(0.11f, 1, 0.6f);
    pulser.magazine(cell, {0, -12, 12}, {0, -1, 0}, 2);
    pulser.save(oven);
}

} // namespace

void bake(Oven& oven) {
    bakeRifle(oven);
    bakeSniper(oven);
    bakeSlugger(oven);
    bakePulser(oven);
}

} // namespace art
