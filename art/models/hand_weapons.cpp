/*
 * Models the weapons that are carried in the fists and animates them for the first-person view.
 * Most are built upright around the point that is gripped, and wield() leans such a mesh, sets it
 * in the right fist and returns its part for markers and moving pieces. The chainsaw is built
 * straight onto the gun part instead. Clips move "gun" to carry the whole weapon and "item" or
 * "leftHand" for what moves on its own, with key times given as fractions of the clip. Clips that
 * follow one another must share their end and start poses, or the weapon jumps.
 */
#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

/// Where the fist is, which is also what the whole weapon turns about.
constexpr Vec3 fist{0, -6, 0};
/// From where the fist is carried to where it is out of the picture.
constexpr Vec3 outOfView{10, -34, -10};

// A displacement of the "gun" part from its normal place, with its turn in degrees.
struct Pose {
    Vec3 offset;
    Vec3 angles;
};

/// Winds up, passes the middle of the picture at the time `lands`, follows through and comes back to `rest`.
Clip& swingClip(ViewModel& weapon, const std::string& name, float seconds, float lands, Pose woundUp, Pose through,
                Vec3 rest = {}) {
    // `lands` is a fraction of the clip. At 0.48 the stroke runs from 0.30 to 0.60, and the
    // follow-through ends at 0.70. It must stay below 0.72, or that last key would pass the end of
    // the clip.
    const float from = lands * 0.62f, to = lands * 1.25f;
    // The position drifts on by a twentieth after the stroke while the angles hold still, which
    // softens the stop. Only the position uses `rest`; the angles start and end at zero.
    return weapon.clip(name, seconds)
        .move("gun", {{0, rest},
                      {from, woundUp.offset},
                      {to, through.offset, Ease::in},
                      {to + 0.1f, through.offset * 1.05f},
                      {1, rest}})
        .turn("gun",
              {{0, {}}, {from, woundUp.angles}, {to, through.angles, Ease::in}, {to + 0.1f, through.angles}, {1, {}}});
}

// Each pair is a start and an end, and its change in x sets the way the stroke crosses the
// picture: highRight to lowLeft goes from 8 to -34.
constexpr Pose highRight{{8, 12, -2}, {-25, 20, -35}}, lowLeft{{-34, -6, 14}, {35, -35, 70}};
constexpr Pose highLeft{{-24, 12, 0}, {-10, -45, 55}}, lowRight{{12, -6, 16}, {35, 25, -60}};
constexpr Pose drawnBack{{4, -1, -12}, {20, 0, 0}}, thrust{{-11, 7, 22}, {48, -8, 10}};

/// Upright, with the middle of its handle at the origin.
Mesh combatKnife() {
    // One cross-section of the blade, with the cutting edge as a single point at x = 0. The sides
    // reach full thickness 45% of the way to the back: for an edge at 2 and a back at -1.5, at z =
    // 0.425. `thickness` is measured from the middle, so it is half the real one. Using one helper
    // gives each section the same five points in the same order, as the loft needs.
    const auto section = [](float y, float back, float edge, float thickness) {
        return Points{{0, y, edge},
                      {thickness, y, mix(edge, back, 0.45f)},
                      {thickness, y, back},
                      {-thickness, y, back},
                      {-thickness, y, mix(edge, back, 0.45f)}};
    };
    const Mesh blade = loft({section(6, -1.5f, 2, 0.25f), section(18, -1.5f, 2.1f, 0.25f),
                             section(22, -0.8f, 1.3f, 0.2f), section(25.5f, -0.7f, -0.65f, 0.02f)},
                            chrome);
    // At 0.56 wide this strip stands just proud of the blade, which is 0.5 thick, and so shows on
    // both faces.
    return blade + box({0.56f, 10, 0.5f}, gunmetal).at(0, 12.5f, -0.7f) +
           box({1.6f, 0.8f, 6}, gunBlack, 0.25f).at(0, 5.7f, 0.2f) + cylinder(1.35f, 11, leather) +
           cylinder(1.6f, 1.2f, steel, 8, 0.3f).at(0, -5.8f, 0);
}

/// Puts an upright item in the right fist, leaning by `angles`.
Part& wield(ViewModel& weapon, const Mesh& item, Vec3 angles, float radius) {
    // The hand gets the same angles as the item, and `radius` should match the handle, as 1.35
    // does for the knife.
    weapon.hold(Side::right, fistGrasp(fist, angles, radius));
    // The item is turned about its own origin before it is moved, so its origin is the point that
    // is gripped. With the pivot in the fist as well, a turn of "item" spins it in the hand.
    return weapon.gun().part("item", fist, item.turned(angles.x, angles.y, angles.z).at(fist));
}

constexpr Vec3 knifeLean{32, -42, 8};

void bakeKnife(Oven& oven) {
    ViewModel knife("knife", {-16, 7, -44});
    wield(knife, combatKnife(), knifeLean, 1.35f);
    knife.drawClip(0.4f);
    knife.hideClip("hideA");
    swingClip(knife, "slashA1", 0.62f, 0.48f, highRight, lowLeft);
    swingClip(knife, "slashA2", 0.62f, 0.48f, drawnBack, thrust);

    // The second grip is point down, with the fist raised so that the blade shows.
    const Vec3 reversed{0, 0, 135}, overhand{-12, 0, -8}, raised{0, 11, 4};
    // Shifts a finished clip into the second grip by adding the raised pose to each key it already
    // has. A slash that ended at zero now ends at `overhand` and `raised`, just where "toB" leaves
    // the knife. The turn of "item" is added after the loop, or it would be shifted too.
    const auto inGripB = [&](Clip& clip) {
        for (Clip::Track& track : clip.tracks)
            for (Key& key : track.keys) key.value += track.channel == Clip::Channel::turn ? overhand : raised;
        clip.turn("item", {{0, reversed}});
    };
    inGripB(knife.hideClip("hideB"));
    inGripB(swingClip(knife, "slashB1", 0.62f, 0.48f, {{6, 2, -4}, {-20, 10, -20}}, {{-26, -4, 14}, {-25, -25, 0}}));
    inGripB(swingClip(knife, "slashB2", 0.62f, 0.48f, {{2, 10, -4}, {-45, 0, 0}}, {{-12, -8, 18}, {-20, -15, 0}}));
    knife.clip("toB", 0.45f)
        .turn("item", {{0, {}}, {0.8f, reversed}})
        .turn("gun", {{0, {}}, {1, overhand}})
        .move("gun", {{0, {}}, {1, raised}});
    // The knife goes on from 135 to 360 degrees instead of back to 0, so it spins the same way as
    // in "toB" and still ends in the first grip.
    knife.clip("toA", 0.45f)
        .turn("item", {{0, reversed}, {0.8f, {0, 0, 360}}})
        .turn("gun", {{0, overhand}, {1, {}}})
        .move("gun", {{0, raised}, {1, {}}});
    knife.saveView(oven);
    // Laid along z and shifted by about half its length, as the knife reaches from -6.4 to 25.5.
    saveItem(oven, "knife", combatKnife().alongZ().at(0, 0, -9));
}

/// The quick slash that interrupts a gun.
void bakeKnifeInterlude(Oven& oven) {
    ViewModel interlude("melee", {-16, 7, -44});
    wield(interlude, combatKnife(), knifeLean, 1.35f);
    // Starting and ending at outOfView, each attack brings the knife in and takes it away again,
    // so no draw or hide clip is needed.
    swingClip(interlude, "attack1", 0.6f, 0.36f, highRight, lowLeft, outOfView);
    swingClip(interlude, "attack2", 0.6f, 0.36f, highLeft, lowRight, outOfView);
    interlude.saveView(oven);
}

void bakeBat(Oven& oven) {
    // Lathe points are a radius and a height. The bat runs from -16 to 62, so its middle is at 23,
    // which is what saveItem() below takes off.
    const Mesh bat =
        lathe({{2.2f, -16}, {2.2f, -15}, {1.35f, -14}, {1.45f, 12}, {3, 38}, {3.3f, 60}, {2.4f, 62}}, woodLight, 12) +
        cylinder(1.55f, 22, rubber, 10).at(0, -2, 0) + cone(2.95f, 3.1f, 3, hullRed, 12).at(0, 36, 0) +
        cylinder(3.2f, 1, navy, 12).at(0, 40, 0);
    const Vec3 lean{42, 0, -8};
    ViewModel weapon("bat", {-17, 8, -46});
    wield(weapon, bat, lean, 1.5f);
    // The second fist is 8.6 further down the handle. That offset is turned by the same lean, or
    // the left hand would miss the bat.
    weapon.hold(Side::left, fistGrasp(fist + Rotation::fromAngles(lean) * Vec3{0, -8.6f, 0}, lean, 1.5f));
    weapon.drawClip(0.55f);
    weapon.hideClip();
    swingClip(weapon, "swing1", 0.85f, 0.36f, {{10, 4, -6}, {-25, 25, -30}}, {{-34, 2, 8}, {35, -75, 30}});
    swingClip(weapon, "swing2", 0.85f, 0.36f, {{0, 16, -4}, {-45, 0, 0}}, {{-15, -8, 14}, {50, -12, 10}});
    weapon.saveView(oven);
    saveItem(oven, "bat", bat.alongZ().at(0, 0, -23));
}

void bakeFlashlight(Oven& oven) {
    const Mesh torch = lathe({{1.6f, -9}, {1.9f, -8}, {1.9f, 12}, {3.2f, 16}, {3.2f, 20}}, navy, 12) +
                       cylinder(2, 0.6f, steel, 12).at(0, 6, 0).repeated(4, {0, 1.4f, 0}) +
                       cylinder(3.35f, 1.4f, chrome, 12).at(0, 19.5f, 0) +
                       cylinder(2.8f, 1, lampLight, 12).glowing().at(0, 19.9f, 0) +
                       box({1.2f, 2, 1}, orange, 0.3f).at(0, 13, -2.2f);
    const Vec3 lean{76, -6, 0};
    ViewModel weapon("flashlight", {-15, 6, -42});
    // The lens ends at 20.4 on the upright torch, so the marker at 21 is just in front of it. It
    // is given in the weapon's space and so needs the lean applied by hand, but it belongs to the
    // item and moves with it.
    wield(weapon, torch, lean, 1.9f).marker("lens", fist + Rotation::fromAngles(lean) * Vec3{0, 21, 0});
    weapon.drawClip(0.45f);
    weapon.hideClip();
    weapon.idleClip(1.6f);
    swingClip(weapon, "swing1", 0.7f, 0.43f, {{4, 14, -4}, {-70, 10, -10}}, {{-16, -4, 16}, {15, -20, 20}});
    swingClip(weapon, "swing2", 0.7f, 0.43f, {{10, 6, -4}, {-35, 45, -30}}, {{-28, 2, 12}, {0, -55, 20}});
    weapon.saveView(oven);
    saveItem(oven, "flashlight", torch.alongZ().at(0, 0, -5));
}

void bakeChainsaw(Oven& oven) {
    constexpr float toothPitch = 3;
    ViewModel saw("chainsaw", {-27, 19, -58});
    Part& gun = saw.gun();
    gun += profile({{-3, -7}, {-3, 2}, {3, 6}, {17, 6}, {21, 2}, {21, -7}}, 11, orange) +
           block({2, 5}, {15, 7.4f}, 8, polymer);
    gun += cylinder(4.6f, 12.4f, polymer, 12, 0.5f).alongX().at(0, -1, 9) +
           slots({6.4f, -1}, {0.6f, 5}, 5, 1.3f, 12.4f).painted(steel);
    gun += sweep({{0, 2, -2}, {0, 1, -13}, {0, -6, -15}, {0, -6.4f, -2}}, {1.4f}, rubber) +
           cylinder(1.4f, 1.2f, white).at(-3, 4.6f, 0);
    gun += sweep({{-6, -6, 17}, {-9, 6, 17}, {-6, 12, 17}, {5, 12, 17}, {6.5f, 2, 15}}, {1.15f}, gunBlack) +
           box({10, 7, 0.8f}, polymer, 0.3f).turned(20, 0, 0).at(0, 7, 22);
    gun += extrudeX({{20, 2.4f}, {58, 2.4f}, {61.5f, 0.6f}, {61.5f, -2.6f}, {58, -4.4f}, {20, -4.4f}}, 0.9f, chrome,
                    0.15f) +
           pins({{57, -1}, {24, -1}}, 0.9f);
    gun += block({28, -2}, {48, 0}, 1, orange) + block({20, -5}, {59, 3}, 0.5f, gunBlack);
    const Mesh tooth = extrudeX({{0, 0}, {1.9f, 0}, {1.9f, 1.3f}, {0.8f, 0.9f}}, 1.1f, steel);
    // Each run of the chain is a part of its own and can slide along the bar by itself. A shift of
    // one toothPitch puts each tooth where its neighbour was, so such a movement can repeat
    // unnoticed.
    gun.part("chainTop", {}, tooth.at(0, 2.6f, 17).repeated(13, {0, 0, toothPitch}));
    gun.part("chainBottom", {}, tooth.turned(180, 0, 0).at(0, -4.6f, 23).repeated(13, {0, 0, toothPitch}));
    gun.marker("blade", {0, -1, 45});
    // Both fists sit on the swept handles, with radii close to those of the handles: 1.4 on 1.4,
    // and 1.2 on 1.15.
    saw.hold(Side::right, fistGrasp({0, 1.4f, -8}, {80, 0, 0}, 1.4f));
    saw.hold(Side::left, fistGrasp({-8, 0, 17}, {0, 10, 14}, 1.2f));

    const Vec3 carried{-24, -12, 0};
    // Over one clip, x swings through two whole waves and y through three. Both are back at zero
    // at the end, so the shaking repeats without a jump.
    const auto shudder = [](Vec3 about, float size) {
        return sampled(
            1,
            [=](float phase) {
                return about + Vec3{sinDegrees(720 * phase), sinDegrees(1080 * phase), 0} * size;
            },
            12);
    };
    // Drawing ends in `carried`, idling holds it and hiding starts from it.
    saw.drawClip(0.9f).turn("gun", {{0, {30, -18, 10}}, {1, carried}});
    saw.hideClip().turn("gun", {{0, carried}, {0.6f, {30, -18, 10}}});
    saw.clip("idle", 0.1f).move("gun", shudder({}, 0.1f)).turn("gun", {{0, carried}});
    saw.clip("fire", 0.4f).move("gun", shudder({-3, 3, 10}, 0.3f)).turn("gun", {{0, {-17, -18, -8}}});
    saw.save(oven);
}

Mesh handGrenade() {
    const Mesh body = lathe({{1.4f, -4.4f}, {3, -2.8f}, {3.3f, 0}, {3, 2.6f}, {1.3f, 4.2f}}, olive, 10) +
                      cylinder(3.36f, 0.7f, yellow, 10).at(0, 0.6f, 0);
    return body + cylinder(1.1f, 2.4f, steel).at(0, 5.2f, 0) +
           sweep({{0, 6.4f, 0}, {0, 6, -2}, {0, 2, -3.7f}, {0, -2, -3.6f}}, {0.45f}, steel, 4);
}

void bakeGrenadeThrow(Oven& oven) {
    ViewModel interlude("throw", {-14, 6, -44});
    // Raised by 2 so that the fist closes below the middle of the grenade.
    wield(interlude, handGrenade().at(0, 2, 0), {10, -20, 10}, 2.8f);
    const Vec3 whole{1, 1, 1};
    // The hand comes in by 0.22, draws back until 0.48 and throws until 0.6, which is 0.54 seconds
    // into the clip. At that moment the stepped key shrinks the grenade to a hundredth, so it
    // vanishes from the hand at once.
    interlude.clip("throwAnim", 0.9f)
        .move("gun", {{0, outOfView},
                      {0.22f, {}, Ease::out},
                      {0.32f, {}},
                      {0.48f, {10, 14, -16}},
                      {0.6f, {-6, 12, 18}, Ease::in},
                      {1, {-14, -44, 6}}})
        .turn("gun", {{0.32f, {}}, {0.48f, {-45, 10, -10}}, {0.6f, {20, 0, 10}, Ease::in}, {1, {50, -10, 20}}})
        .scale("item", {{0, whole}, {0.6f, whole * 0.01f, Ease::step}});
    interlude.saveView(oven);
    saveItem(oven, "grenade", handGrenade());
}

void bakeFireBottle(Oven& oven) {
    const Mesh bottle =
        lathe({{2.6f, -8}, {3.3f, -7.4f}, {3.3f, 5}, {1.3f, 10}, {1.2f, 15}, {1.5f, 15.4f}, {1.5f, 16.4f}},
              mix(pineLight, teal, 0.3f), 10) +
        cylinder(3.38f, 6, plaster, 10).at(0, 0.5f, 0) + cylinder(3.44f, 1.6f, hullRed, 10).at(0, 1.5f, 0) +
        sweep({{0, 15, 0}, {-0.4f, 18.5f, 0}, {-2.6f, 18.6f, 0}, {-3.4f, 14, 0}, {-3.8f, 10, 0.6f}},
              {0.9f, 1.3f, 1.1f, 1.2f, 0.5f}, bone, 5);
    // The rag's place on the upright bottle, turned by the lean. It allows for the bottle being
    // raised by 2 in the hand, so a height of 19 is 17 on the mesh.
    const Vec3 lean{12, -15, 8}, rag = fist + Rotation::fromAngles(lean) * Vec3{-2.5f, 19, 0};
    ViewModel weapon("molotov", {-16, 9, -48});
    wield(weapon, bottle.at(0, 2, 0), lean, 3.1f).marker("rag", rag);
    // The lighter rests a `pouch` away from where it is used. "fire" moves the left hand by
    // -pouch, which cancels that and brings the flame marker to the rag plus {-2.2, -3, 0}.
    const Vec3 lighterAt = rag + Vec3{-3, -10, 0} + pouch;
    Part& hand = weapon.hold(Side::left, fistGrasp(lighterAt, {0, 20, -10}, 1.2f));
    weapon.extra(hand, "lighter", {}, box({1.4f, 6, 3}, chrome, 0.3f).at(lighterAt + Vec3{0.6f, 3.4f, 0}));
    hand.marker("lighterFlame", lighterAt + Vec3{0.8f, 7, 0});

    const Vec3 spent{-12, -44, 4};
    weapon.drawClip(0.5f);
    weapon.drawClip(0.6f, "reload");
    weapon.hideClip();
    weapon.idleClip(1.6f);
    // A single key holds the hand where "fire" leaves it.
    weapon.clip("empty", 0.3f).move("gun", {{0, spent}});
    // The game plays this a tenth fast, so the lighting and the release come a tenth late in it.
    weapon.clip("fire", 1.6f)
        .move("leftHand", {{0, {}}, {0.16f, -pouch, Ease::out}, {0.34f, -pouch}, {0.48f, pouch}})
        .move("gun", {{0, {}},
                      {0.16f, {-5, -2, 0}},
                      {0.4f, {-5, -2, 0}},
                      {0.6f, {12, 10, -14}},
                      {0.71f, {-6, 10, 18}, Ease::in},
                      {0.95f, spent}})
        .turn(
            "gun",
            {{0, {}}, {0.16f, {0, 0, 14}}, {0.4f, {0, 0, 14}}, {0.6f, {-40, 10, -10}}, {0.71f, {30, 0, 10}, Ease::in}});
    weapon.saveView(oven);
    saveItem(oven, "molotov", bottle.at(0, -3, 0));
}

/// Its back is at z = 0, and its timer faces +z.
Mesh demolitionCharge() {
    Mesh mesh = box({3.8f, 15, 3.6f}, sandLight, 0.5f).at(-3.9f, 0, 1.8f).repeated(3, {3.9f, 0, 0});
    mesh += box({12, 1.8f, 3.9f}, rubber, 0.2f).at(0, -5, 1.8f).repeated(2, {0, 10, 0}) +
            box({7, 6, 2}, oliveDark, 0.4f).at(0, 0.5f, 4.4f);
    mesh += box({4.6f, 1.6f, 0.2f}, rgb(0xff5a3c)).glowing().at(0, 1.6f, 5.4f) +
            box({1, 1, 0.4f}, steel).at(-1.8f, -1, 5.4f).repeated(3, {1.8f, 0, 0});
    return mesh +
           sweep({{2, 3.4f, 4.4f}, {3, 8, 4.6f}, {3.9f, 8.6f, 2}, {3.9f, 7, 1.8f}}, {0.22f}, yellow, 4).mirrored();
}

void bakeRemoteBomb(Oven& oven) {
    Mesh trigger =
        box({3.4f, 12, 4.2f}, oliveDark, 0.7f).at(0, 1.5f, 0) + box({3.6f, 1.2f, 4.4f}, yellow, 0.2f).at(0, 6, 0);
    trigger += tube({0.8f, 7, 1.2f}, {0.8f, 18, 1.2f}, 0.22f, steel) + sphere(0.45f, gunBlack, 6).at(0.8f, 18, 1.2f);
    ViewModel weapon("remote_bomb", {-16, 7, -46});
    // The trigger has no lean, so the button can be placed from the fist without turning its
    // offset.
    wield(weapon, trigger, {}, 1.9f)
        .part("button", {}, cylinder(1, 1.6f, hullRed, 8, 0.3f).at(fist + Vec3{-0.3f, 8, -0.6f}));
    const Vec3 at{-28, -4, 6};
    Part& hand = weapon.hold(Side::left, fistGrasp(at + Vec3{-4, -3, 0}, {20, 20, 0}, 2));
    // The half turn and a little more brings the timer, which faces +z, round towards the viewer.
    // The bomb is a part of the left hand and goes wherever that goes.
    hand.part("bomb", at, demolitionCharge().turned(-25, 195, 0).at(at + Vec3{2, 1, 2}))
        .marker("bombPoint", at + Vec3{14, 4, 24});

    // Where "place" leaves the left hand. The firing clip holds it there, so the hand does not
    // come back while the button is pressed.
    const Vec3 gone{-4, -36, 0};
    weapon.drawClip(0.8f);
    weapon.hideClip();
    weapon.clip("place", 0.8f).move("leftHand", {{0, {}}, {0.2f, {0, 0, -5}}, {0.5f, {12, 5, 22}}, {1, gone}});
    weapon.recoilClip(0.6f, -1, -5)
        .move("leftHand", {{0, gone}})
        .move("button", {{0, {}}, {0.1f, {0, -0.9f, 0}}, {0.7f, {0, -0.9f, 0}}, {1, {}}});
    weapon.saveView(oven);
    saveItem(oven, "remote_bomb", demolitionCharge());
}

} // namespace

// Each of these makes its own models and shares none with the others, so a weapon can be added or
// dropped by its line alone.
void bake(Oven& oven) {
    bakeKnife(oven);
    bakeKnifeInterlude(oven);
    bakeBat(oven);
    bakeFlashlight(oven);
    bakeChainsaw(oven);
    bakeGrenadeThrow(oven);
    bakeFireBottle(oven);
    bakeRemoteBomb(oven);
}

} // namespace art
