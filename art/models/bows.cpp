/*
 * Builds the bow and the crossbow as held models with their animation clips, and saves them
 * together with a loose arrow. Each string is two halves hinged at the limb tips, and one set of
 * keys for the nock drives both halves. The bow passes the same keys to the arrow and the right
 * hand, while the crossbow moves its left hand and bolt by keys of their own with matching phases.
 * Clips that follow one another have to agree on where the string is at the join.
 */
#include <cmath>

#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

/// Half a bowstring, which turns and stretches about its tip to follow the nock as that is drawn back.
struct StringHalf {
    std::string name;
    Vec3 tip;
    Vec3 nock;

    // The tip is the part's pivot, so turning and scaling leave that end fixed to the limb.
    void addTo(Part& gun) const { gun.part(name, tip, tube(tip, nock, 0.08f, bone, 4)); }

    /// `drawn` gives how far back the nock is, in its z.
    void follow(Clip& clip, const Keys& drawn) const {
        // The half must lie along x or along y, and `drawn` should move in z alone, because the
        // angle is taken from z only. For the bow's upper half, a span of -50 in y and a draw of
        // -36 give atan(0.72), about 35.8 degrees, and a stretch of 61.6 / 50 = 1.23, which puts
        // the end exactly on the nock.
        const Vec3 span = nock - tip;
        const bool upright = std::abs(span.y) > std::abs(span.x);
        const auto angles = [&](float phase) {
            const float degrees = std::atan(valueAt(drawn, phase).z / (upright ? span.y : span.x)) * 180 / pi;
            return upright ? Vec3{degrees, 0, 0} : Vec3{0, -degrees, 0};
        };
        // The stretch covers x and y, so it serves either direction of string.
        const auto stretch = [&](float phase) {
            const float factor = length(span + valueAt(drawn, phase)) / length(span);
            return Vec3{factor, factor, 1};
        };
        // Angle and length do not change in proportion to the draw, so both are sampled along the
        // clip; keys at the ends alone would let the string drift off the nock in between.
        clip.turn(name, sampled(1, angles, 30)).scale(name, sampled(1, stretch, 30));
    }
};

void bakeBow(Oven& oven) {
    constexpr float sightLine = 5;
    ViewModel bow("bow", {-15, 9, -62});
    Part& gun = bow.gun();
    // Points are z and y. The upper limb ends at y = 50 between z = -13.4 and -11.6, where the
    // string's tip is hooked at z = -13; the lower limb is the same mesh flipped in y.
    const Mesh limb = profile({{1.6f, 14},
                               {-1.2f, 14},
                               {-4, 28},
                               {-11.4f, 42},
                               {-13.4f, 50},
                               {-10.6f, 57},
                               {-11.6f, 50},
                               {-9.2f, 42.6f},
                               {-1.6f, 29}},
                              3, walnut) +
                      block({-2, 12}, {2.4f, 17}, 3.4f, brass);
    gun += (limb + limb.scaled(1, -1, 1)).at(2, 0, 0);
    gun += profile({{-1.6f, 14}, {2, 14}, {3.6f, 3}, {1.8f, -3}, {2, -14}, {-1.6f, -14}, {-1.6f, -3}, {-0.6f, 3}}, 2.2f,
                   woodLight)
               .at(2.4f, 0, 0);
    gun += block({-2, -11}, {2.4f, -1.6f}, 3, leather).at(2, 0, 0) + block({-1, -1.2f}, {1.6f, -0.5f}, 3, gunBlack);
    gun += (pipe(1.5f, 1.25f, 0.6f, gunBlack, 12).alongZ() + sphere(0.16f, sightGlow, 6).glowing()).at(0, sightLine, 3);
    gun.part("arrow", {}, arrowShaft(66).at(0, 0, -13));
    const StringHalf halves[] = {{"upperString", {1.5f, 50, -13}, {1.5f, 0, -13}},
                                 {"lowerString", {1.5f, -50, -13}, {1.5f, 0, -13}}};
    for (const StringHalf& half : halves) half.addTo(gun);
    Grasp onRiser = fistGrasp({2, -6.4f, 0.2f}, {8, 25, 0}, 1.7f);
    onRiser.toElbow = {0.5f, -0.35f, -0.8f};
    bow.hold(Side::left, onRiser);
    bow.hold(Side::right, fistGrasp({2.6f, -3, -14}, {0, -20, -20}, 0.6f));
    bow.aimFrom({0, sightLine, -64});
    bow.firesFrom({0, 0, 30}, {});

    // String, arrow and drawing hand take the same keys, which keeps them together.
    const auto draw = [&](Clip& clip, const Keys& drawn) -> Clip& {
        for (const StringHalf& half : halves) half.follow(clip, drawn);
        return clip.move("arrow", drawn).move("rightHand", drawn);
    };
    // Both are offsets from the resting pose.
    const Vec3 full{0, 0, -36}, quiver{22, -26, -34};
    bow.drawClip(0.6f);
    bow.hideClip();
    draw(bow.clip("aim", 0.5f), {{0, {}}, {1, full}});
    draw(bow.clip("unaim", 0.4f), {{0, full}, {1, {}}});
    // The string snaps from full draw to 3 past rest, swings back 2 behind it and is still by
    // phase 0.5. The hand goes to the quiver instead, where its reload keys begin.
    draw(bow.recoilClip(0.3f, -2, -3), {{0, full}, {0.12f, {0, 0, 3}, Ease::linear}, {0.3f, {0, 0, -2}}, {0.5f, {}}})
        .move("rightHand", {{0, full}, {1, quiver}});
    const Keys nocking{{0.55f, quiver}, {0.85f, {0, 1, -3}, Ease::out}, {1, {}}};
    bow.presentClip("reload", 0.9f, {0, -2, 0}, {4, -6, -22}, 0.75f).move("rightHand", nocking).move("arrow", nocking);
    bow.save(oven);
    saveItem(oven, "arrow", arrowShaft(66).at(0, 0, -56));
}

void bakeCrossbow(Oven& oven) {
    constexpr float sightLine = 6.6f;
    ViewModel crossbow("crossbow", {-16, 13, -44});
    Part& gun = crossbow.gun();
    gun += pistolGrip(polymer) + tubeStock(pine) +
           profile({{-6, -3.4f}, {-6, 0}, {46, 0}, {46, -2.6f}, {34, -4.6f}, {18, -4.6f}, {8, -3.4f}}, 3.8f, pine);
    gun += block({4, -0.2f}, {46, 0.4f}, 2, steel) + block({-6, 0}, {6, 2.8f}, 3.4f, gunBlack) +
           slots({12, -1.8f}, {3, 1}, 3, 4.4f, 3.8f);
    gun += reflexSight(3, 2.7f, sightLine) + block({41, -3}, {47, 0.2f}, 7, gunmetal);
    const Mesh limb =
        extrudeY({{2, 46}, {14, 44}, {26, 35}, {25, 33.6f}, {13.4f, 41.6f}, {2, 43}}, 2.6f, polymer, 0.3f) +
        cylinder(2.3f, 1.4f, brass, 10, 0.2f).at(25, 1, 34);
    gun +=
        limb.at(0, -0.4f, 0).mirrored() + sweep({{-3, -1, 47}, {-5, -2, 56}, {5, -2, 56}, {3, -1, 47}}, {0.5f}, steel);
    gun.part("arrow", {}, arrowShaft(44).at(0, 1, 8));
    // These halves lie along x, so `follow` turns them about y.
    const StringHalf halves[] = {{"leftString", {-25, 1, 33}, {0, 1, 33}}, {"rightString", {25, 1, 33}, {0, 1, 33}}};
    for (const StringHalf& half : halves) half.addTo(gun);
    crossbow.hold(Side::right, triggerGrasp());
    crossbow.hold(Side::left, foreEndGrasp({0, -3.4f, 26}, 2));
    crossbow.aimFrom({0, sightLine, -23});
    crossbow.firesFrom({0, 1, 46}, {});

    const auto strung = [&](Clip& clip, const Keys& drawn) -> Clip& {
        for (const StringHalf& half : halves) half.follow(clip, drawn);
        return clip;
    };
    // The string rests at z = 33 and is cocked 25 back, at z = 8, which is where the bolt is
    // placed.
    const Vec3 cocked{0, 0, -25}, onString = crossbow.reach({-2, 2, 32}), onBolt = crossbow.reach({-1, 2, 20});
    // The model is built with its string forward, so clips that show the weapon loaded have to
    // hold it cocked with a single key.
    strung(crossbow.drawClip(0.6f), {{0, cocked}});
    strung(crossbow.hideClip(), {{0, cocked}});
    strung(crossbow.recoilClip(0.3f, 2, 3), {{0, cocked}, {0.12f, {0, 0, 2}, Ease::linear}, {0.3f, {}}});
    // The hand reaches the string at 0.16 and both travel back until 0.4. From 0.58 to 0.84 hand
    // and bolt share offsets, phases and easing, so the bolt seems to be carried; changing one
    // list means changing the other.
    strung(crossbow.presentClip("reload", 1.6f, {-2, -1, 5}, {-12, -16, 12}, 0.42f), {{0.16f, {}}, {0.4f, cocked}})
        .move("leftHand", {{0, {}},
                           {0.16f, onString},
                           {0.4f, onString + cocked},
                           {0.58f, onBolt + pouch},
                           {0.76f, onBolt + Vec3{0, 3, 3}, Ease::out},
                           {0.84f, onBolt},
                           {1, {}}})
        .move("arrow", {{0.58f, pouch}, {0.76f, {0, 3, 3}, Ease::out}, {0.84f, {}}});
    crossbow.save(oven);
}

} // namespace

void bake(Oven& oven) {
    bakeBow(oven);
    bakeCrossbow(oven);
}

} // namespace art
