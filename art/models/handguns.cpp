/*
 * Models the pistols, the revolver and the shield, with their clips for the first-person view. The
 * pistol frame, slide and magazine are shared by the single pistol, the pair and the shield, so a
 * change to one of them shows in all three. Meshes are given in the weapon's space even when they
 * belong to a part, and the point passed with a part is what it turns about. Moving pieces are
 * found by name, so the names in the clips must match those of the parts.
 */
#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

// The height of both pistol sights and of the aiming eye, which must agree for the sights to line
// up.
constexpr float sightLine = 2.6f;

Mesh pistolFrame(Colour colour) {
    return pistolGrip(colour) +
           profile({{-5.6f, -1.2f}, {14.4f, -1.2f}, {14.4f, -2.6f}, {13, -3.3f}, {-3.5f, -3.3f}, {-6.2f, -2.2f}}, 2.9f,
                   colour) +
           slots({8.5f, -2.6f}, {0.5f, 0.7f}, 3, 1.3f, 2.9f) + barrel(4, 15.6f, 0.2f, 0.72f, steel) +
           block({0.5f, -2}, {3.2f, -1.4f}, 3.4f, gunBlack) + pins({{4.6f, -2.2f}, {-2.6f, -2.2f}}, 2.9f) +
           profile({{-5.8f, -1}, {-4.8f, -1}, {-4.8f, 0.6f}, {-6.4f, 1.2f}, {-6.6f, 0.6f}}, 0.8f, gunBlack);
}

Mesh pistolSlide(Colour colour) {
    // All four sections share a height and differ in width; the narrower ones at the ends bevel
    // the slide.
    const auto ring = [](float z, float width) { return chamferedZ({0, 0.2f, z}, {width, 2.9f}, 0.55f); };
    return loft({ring(-4.9f, 2.5f), ring(-4.5f, 2.8f), ring(13.6f, 2.8f), ring(15, 2.2f)}, colour) +
           slots({-3.6f, 0.1f}, {0.25f, 1.6f}, 6, 0.62f, 2.8f) + slots({10, 0.1f}, {0.25f, 1.6f}, 4, 0.62f, 2.8f) +
           boxBetween({-0.5f, 0.7f, 2.6f}, {1.44f, 1.7f, 6.2f}, gunBlack, 0.2f) + notchSight(-3.8f, 1.6f, sightLine) +
           postSight(13, 1.6f, sightLine);
}

Mesh pistolMagazine() {
    return profile({{-2.4f, -4}, {0.8f, -4}, {-1.4f, -14}, {-4.9f, -13.4f}}, 2.1f, steel) +
           profile({{-0.4f, -14}, {-0.6f, -15}, {-5.9f, -14.2f}, {-5.7f, -13.2f}}, 3.1f, gunBlack);
}

// The slide is already back at the first key, so the shot shows at once, and it is home by half of
// the clip: 0.15 seconds in the pistol's 0.3.
const Keys slideCycle{{0, {0, 0, -3.6f}}, {0.2f, {0, 0, -3.8f}}, {0.5f, {}, Ease::in}};
// Follows the slant of the magazine, whose front edge goes back 2.2 over a drop of 10, so that it
// slides out along the grip. It is a direction to be multiplied, not a unit vector.
constexpr Vec3 downTheGrip{0, -1, -0.25f};

void bakePistol(Oven& oven) {
    ViewModel pistol("pistol", {-14, 6, -47});
    pistol.gun() += pistolFrame(polymer);
    pistol.gun().part("slide", {}, pistolSlide(steel));
    pistol.hold(Side::right, triggerGrasp());
    pistol.hold(Side::left, cuppedGrasp());
    pistol.aimFrom({0, sightLine, -46});
    pistol.firesFrom({0, 0.2f, 16}, {1.5f, 1.5f, 4});

    pistol.drawClip(0.45f);
    pistol.hideClip();
    pistol.recoilClip(0.3f, 2, 9).move("slide", slideCycle);
    // The slide stays locked back while the magazine is changed, and snaps shut at 0.84.
    pistol.magazine(pistolMagazine(), {0, -14, -2}, downTheGrip, 1.5f)
        .move("slide", {{0, {}}, {0.08f, {0, 0, -3.6f}}, {0.8f, {0, 0, -3.6f}}, {0.84f, {}, Ease::in}});
    pistol.save(oven);
}

void bakeTwinPistols(Oven& oven) {
    ViewModel twins("akimbo", {0, 8, -42});
    twins.aimFrom({0, 6.5f, -50});
    twins.drawClip(0.5f);
    twins.hideClip();
    // Both pistols add their tracks to this one clip. The reference is kept while the loop adds
    // more clips, so those must not move it in memory.
    Clip& reload = twins.clip("reload", 1.8f);

    const Mesh frame = pistolFrame(gunBlack) + block({15, -2.6f}, {18.5f, 1.6f}, 2.8f, gunBlack) +
                       barrel(18, 18.7f, 0.2f, 0.7f, steel);
    for (const Side side : {Side::right, Side::left}) {
        const std::string number = side == Side::right ? "1" : "2";
        // Mirrors whatever points sideways: 1 for the right pistol, -1 for the left.
        const float out = side == Side::right ? 1 : -1;
        const Vec3 at{14 * out, 0, 0};
        // The pivot is low in the grip, so the pistol kicks up around the hand. Slide, magazine
        // and markers belong to the pistol and follow it.
        Part& pistol = twins.extra(twins.gun(), "pistol" + number, at + Vec3{0, -8, -2}, frame.at(at));
        twins.extra(pistol, "slide" + number, at, pistolSlide(brass).at(at));
        twins.extra(pistol, "magazine" + number, at, pistolMagazine().at(at));
        pistol.marker("muzzle" + number, at + Vec3{0, 0.2f, 19});
        pistol.marker("port" + number, at + Vec3{1.5f, 1.5f, 4});
        Grasp grasp = triggerGrasp();
        grasp.centre += at;
        // Tied to its own pistol, so the hand moves with that one alone.
        twins.hold(side, grasp, &pistol);

        twins.clip(side == Side::right ? "fire" : "fire2", 0.19f)
            .move(pistol.name, {{0, {0, 0, -1}}, {0.25f, {0, 0.5f, -2.5f}, Ease::out}, {1, {}}})
            .turn(pistol.name, {{0, {}}, {0.25f, {-10, 0, 0}, Ease::out}, {1, {}}})
            .move("slide" + number, slideCycle);
        // Sideways turns and shifts change sign with `out`, but the pitch does not: for the left
        // pistol `raised` is {-38, 14, 12}. The dropped magazine jumps back into place at 0.6,
        // while the pistol is down at `holster` from 0.54 to 0.66 and the change goes unseen.
        const Vec3 raised{-38, -14 * out, -12 * out}, holster{3 * out, -30, -6};
        reload
            .turn(pistol.name,
                  {{0, {}}, {0.16f, raised}, {0.4f, raised}, {0.58f, {30, 0, 0}}, {0.86f, {-6, 0, 10 * out}}, {1, {}}})
            .move(pistol.name, {{0, {}},
                                {0.16f, {0, 7, 2}},
                                {0.4f, {0, 6, 2}},
                                {0.54f, holster, Ease::in},
                                {0.66f, holster},
                                {0.86f, {0, 1, 0}, Ease::out},
                                {1, {}}})
            .move("magazine" + number, {{0.18f, {}}, {0.42f, downTheGrip * 45, Ease::in}, {0.6f, {}, Ease::step}});
    }
    twins.saveView(oven);

    const Mesh one = (frame + pistolSlide(brass) + pistolMagazine()).at(0, 6, -6);
    saveItem(oven, "akimbo", one.at(-2.5f, 4.5f, -5) + one.at(2.5f, -4.5f, 5));
}

constexpr float drumHeight = -1.3f;

/// Where a chamber is. They are numbered in the order in which the game shows them.
Vec3 chamber(int number) {
    // The angle is measured from the top of the drum. Number 1 is at 60 degrees, about {1.26,
    // -0.58}, and number 6 comes full circle to the top, at {0, 0.15}.
    const float angle = 60.f * number;
    return {1.45f * sinDegrees(angle), drumHeight + 1.45f * cosDegrees(angle), 1.1f};
}

void addRevolverReload(ViewModel& revolver) {
    // The poses in which the clips meet. "open" ends in `offset`, `open`, `swung` and `waiting`,
    // each "load" clip starts and ends there, and "close" leads back to zero, so any number of
    // rounds can be loaded in between.
    const Vec3 offset{-5, 3, -2}, tippedUp{-50, -20, 25}, open{14, -28, 22}, swung{0, 0, 85};
    const Vec3 waiting = revolver.reach({-12, -20, -8}), atDrum = revolver.reach({-6.5f, -6, -5});
    revolver.clip("open", 0.8f)
        .move("gun", {{0, {}}, {0.4f, offset}})
        .turn("gun", {{0, {}}, {0.55f, tippedUp}, {0.68f, tippedUp}, {1, open}})
        .turn("crane", {{0.1f, {}}, {0.35f, swung, Ease::overshoot}})
        .move("leftHand", {{0, {}}, {0.5f, waiting}});
    for (int number = 1; number <= 6; ++number) {
        // The cartridge is home at 0.7, and the gun dips at 0.75 as if from the push.
        revolver.clip("load" + std::to_string(number), 0.36f)
            .move("gun", {{0, offset}, {0.6f, offset}, {0.75f, offset + Vec3{0, -0.4f, 0.6f}}, {1, offset}})
            .turn("gun", {{0, open}})
            .turn("crane", {{0, swung}})
            .move("bullet" + std::to_string(number), {{0, {-12, 3, -10}}, {0.45f, {0, 0, -4}}, {0.7f, {}}})
            .move("leftHand", {{0, waiting}, {0.45f, atDrum}, {0.7f, atDrum + Vec3{0, 0, 2}}, {1, waiting}});
    }
    revolver.clip("close", 0.5f)
        .move("gun", {{0, offset}, {1, {}}})
        .turn("gun", {{0, open}, {0.45f, {0, -8, -18}}, {1, {}}})
        .turn("crane", {{0.1f, swung}, {0.4f, {}, Ease::in}})
        .move("leftHand", {{0.2f, waiting}, {1, {}}});
}

void bakeRevolver(Oven& oven) {
    ViewModel revolver("revolver", {-14, 6.5f, -48});
    Part& gun = revolver.gun();
    gun += pistolGrip(walnut) + barrel(6, 23, 0.1f, 1.1f, chrome) + block({7, -2.8f}, {22.5f, -0.4f}, 1.7f, steel);
    gun += block({0, 1.1f}, {22.8f, 1.9f}, 1.5f, steel) + slots({10, 1.35f}, {2, 0.35f}, 4, 3.2f, 1.5f);
    gun += profile({{-4.6f, -4}, {-3.4f, -1}, {-1.2f, 1.6f}, {0.9f, 1.8f}, {0.9f, -4}}, 2.6f, chrome);
    gun += block({6.2f, -4.2f}, {8.2f, 1.6f}, 2.5f, chrome) + block({0, -4.4f}, {7, -3.6f}, 2.2f, chrome);
    gun += pins({{-1.4f, -2.6f}, {-0.6f, -0.2f}}, 2.6f) + notchSight(0.2f, 1.8f, 2.9f) + postSight(21, 1.8f, 2.9f);
    gun.part("hammer", {0, -1, -2},
             profile({{-2.6f, -0.8f}, {-1.4f, 1.4f}, {-3, 1.4f}, {-4.6f, 1.9f}, {-4.4f, 1}}, 0.8f, gunBlack));

    // The drum belongs to the crane and the cartridges to the drum, so one turn of the crane
    // swings out all of them. The drum's own pivot is on its axis, so it spins without wobbling.
    Part& crane = gun.part("crane", {-0.4f, -4.2f, 4});
    Part& drum = crane.part("drum", {0, drumHeight, 4}, rod(1.2f, 6, drumHeight, 2.35f, blued, 12));
    // Set round the y axis first, then laid along z and lowered to the drum; around() would not
    // circle the drum's axis otherwise.
    drum += box({0.7f, 3, 0.3f}, gunBlack).at(0, 0.8f, 2.2f).around(6).alongZ().at(0, drumHeight, 3.6f);
    for (int number = 1; number <= 6; ++number) {
        drum += rod(0, 1, 0, 0.56f, black, 8).at(chamber(number));
        drum.part("bullet" + std::to_string(number), chamber(number),
                  cartridge(4.4f, 0.58f).at(chamber(number)).at(0, 0, -0.15f));
    }
    revolver.hold(Side::right, triggerGrasp());
    revolver.hold(Side::left, cuppedGrasp());
    revolver.aimFrom({0, 2.9f, -44});
    revolver.firesFrom({0, 0, 23.5f}, {-3, -4, -1});

    revolver.drawClip(0.55f);
    revolver.hideClip();
    // The drum turns 60 degrees, one chamber of six, while the hammer is cocked. The turned drum
    // has the same outline as at the start, so the return to zero does not show.
    revolver.recoilClip(0.55f, 3.5f, 22)
        .turn("drum", {{0.4f, {}}, {0.9f, {0, 0, 60}}})
        .turn("hammer", {{0, {15, 0, 0}}, {0.4f, {15, 0, 0}}, {0.9f, {}}});
    addRevolverReload(revolver);
    revolver.save(oven);
}

/// A ballistic shield on the left arm, and a pistol in the right hand.
void bakeShield(Oven& oven) {
    ViewModel shield("shield", {-13, 8, -42});
    shield.gun() += pistolFrame(olive);
    shield.gun().part("slide", {}, pistolSlide(blued));
    shield.hold(Side::right, triggerGrasp());
    // The same point as the model's own, so aiming leaves the view where it was.
    shield.aimFrom({-13, 8, -42});
    shield.firesFrom({0, 0.2f, 16}, {1.5f, 1.5f, 4});

    // The plate is made in two pieces with a gap from y = 0 to 9. The side posts and the glass
    // added below fill it as a window.
    Mesh plate = extrudeZ({{-19, 0}, {19, 0}, {19, -50}, {12, -60}, {-12, -60}, {-19, -50}}, 2, navy, 0.6f);
    plate += extrudeZ({{-19, 9}, {19, 9}, {19, 12}, {14, 17}, {-14, 17}, {-19, 12}}, 2, navy, 0.6f);
    plate +=
        (box({7, 9.4f, 2}, navy).at(15.5f, 4.5f, 0) + box({1.2f, 10, 3}, gunBlack, 0.3f).at(12, 4.5f, 0)).mirrored();
    plate += box({25, 1.2f, 3}, gunBlack, 0.3f).repeated(2, {0, 9, 0}) +
             box({24, 9, 0.4f}, glass).translucent(0.22f).at(0, 4.5f, 0);
    plate += box({30, 3, 2.3f}, yellow).at(0, -5, 0) + box({26, 22, 2}, rubber, 0.8f).at(0, -22, -1.5f);
    plate += sphere(0.7f, steel, 6).at(16.5f, 11, -1).repeated(5, {0, -12, 0}).mirrored();
    plate += sweep({{0, -9, -1}, {0, -10, -7}, {0, -22, -7}, {0, -23, -1}}, {1.3f}, gunBlack);
    const Vec3 at{-46, -4, 16};
    Part& guard = shield.gun().part("guard", at, plate.turned(0, -22, 0).at(at));
    // The middle of the handle is at {0, -16, -7} on the plate. Turned by -22 degrees with the
    // plate, that becomes {2.6, -16, -6.5}. The fist is tied to the shield, not to the gun.
    shield.hold(Side::left, fistGrasp(at + Vec3{2.6f, -16, -6.5f}, {}, 1.3f), &guard);

    shield.drawClip(0.7f);
    shield.hideClip();
    shield.clip("fire", 0.3f)
        .move("gun", {{0, {}}, {0.15f, {0, 0, -1.5f}, Ease::out}, {1, {}}})
        .move("slide", slideCycle);
    // The 22 degrees undo the plate's resting turn, so the raised shield faces straight ahead.
    const Vec3 across{33, 7.5f, -16}, square{0, 22, 0};
    shield.clip("guard", 0.25f).move("guard", {{0, {}}, {1, across}}).turn("guard", {{0, {}}, {1, square}});
    shield.clip("unguard", 0.25f).move("guard", {{0, across}, {1, {}}}).turn("guard", {{0, square}, {1, {}}});
    shield.gun().part("magazine", {}, pistolMagazine());
    const Vec3 holster{0, -26, -4};
    // The shield hangs on the gun, which drops by `holster` here, so that drop is taken off again:
    // across - holster = {33, 33.5, -12} keeps the shield up in front while the pistol is reloaded
    // out of sight.
    shield.clip("reload", 1.7f)
        .move("gun", {{0, {}}, {0.25f, holster}, {0.7f, holster}, {1, {}}})
        .move("guard", {{0, {}}, {0.25f, across - holster}, {0.7f, across - holster}, {1, {}}})
        .turn("guard", {{0, {}}, {0.25f, square}, {0.7f, square}, {1, {}}});
    shield.saveView(oven);
    saveItem(oven, "shield", plate.at(0, 22, 0));
}

} // namespace

void bake(Oven& oven) {
    bakePistol(oven);
    bakeTwinPistols(oven);
    bakeRevolver(oven);
    bakeShield(oven);
    // Shifted back by half of its length of 3.2, so that the case tumbles about its middle.
    saveItem(oven, "case", spentCase(3.2f, 0.55f).at(0, 0, -1.6f));
    saveItem(oven, "hull", shotShell().at(0, 0, -3.2f));
}

} // namespace art
