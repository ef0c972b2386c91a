/*
 * Models a soldier's jointed body, and the heads and vests that go with it, from stacks of
 * cross-sections and small boxes. Meshes are written at their height on the standing figure; limbs
 * are shaped about their own axis, moved out to the right-hand joint and flipped for the left. A
 * `Uniform` supplies the colours, the strength of the camouflage and the bulk, which widens the
 * jacket and vests alike so that they still fit. Heads and vests are returned apart from the body
 * but share its coordinates, so they need no further placing.
 */
#include "models/parts/soldier_body.h"

#include <cmath>

#include "kit/kit.h"

namespace art {
namespace {

using namespace palette;

/// A cross-section of a trunk or limb: its height, width, depth, and how far forward it sits.
struct Section {
    float y, width, depth, z = 0;
};

// Corners are cut by 27% of the shorter side, so a section of 0.27 by 0.19 loses about 0.05 at
// each.
Mesh column(const std::vector<Section>& sections, Colour colour) {
    std::vector<Points> rings;
    for (const Section& at : sections)
        rings.push_back(chamferedY({0, at.y, at.z}, {at.width, at.depth}, std::min(at.width, at.depth) * 0.27f));
    return loft(rings, colour);
}

Mesh camouflaged(const Mesh& cloth, const Uniform& uniform) {
    return cloth.paintedBy([&](Vec3 at, Vec3, Colour colour) {
        // The two waves repeat about every 0.15 along x and 0.13 along z, and the mix of y slants
        // the patches. The pattern follows the mesh's coordinates at the time of painting, so
        // cloth is painted before it is scaled or moved and its patches travel with it.
        const float patch = std::sin(at.x * 41 + at.y * 23) + std::sin(at.z * 47 - at.y * 31);
        return colour.shade(patch > 0.7f ? 1 + uniform.camouflage : patch < -0.6f ? 1 - uniform.camouflage : 1);
    });
}

Mesh pelvis(const Uniform& u) {
    // The belt is a little wider and deeper than the trousers inside it, and the buckle is centred
    // just in front of the belt's face at 0.1325.
    return column({{0.85f, 0.27f, 0.19f}, {0.93f, 0.37f, 0.25f}, {1.1f, 0.33f, 0.23f}}, u.trousers) +
           column({{1.f, 0.375f, 0.265f}, {1.055f, 0.365f, 0.26f}}, u.gear.shade(0.7f)) +
           box({0.06f, 0.045f, 0.02f}, steel).at(0, 1.027f, 0.135f) +
           pouch({0.1f, 0.13f, 0.06f}, u.gear).turned(0, -100, 0).at(-0.2f, 0.98f, -0.03f) +
           pouch({0.17f, 0.1f, 0.06f}, u.gear).turned(0, 180, 0).at(0.03f, 0.99f, -0.15f);
}

Mesh trunk(const Uniform& u) {
    const Mesh jacket = column({{1.05f, 0.32f, 0.22f},
                                {1.2f, 0.35f, 0.24f, 0.005f},
                                {1.36f, 0.4f, 0.26f, 0.01f},
                                {1.48f, 0.41f, 0.22f},
                                {1.54f, 0.22f, 0.16f, -0.005f}},
                               u.jacket);
    const Mesh scarf =
        column({{1.505f, 0.24f, 0.22f, 0.01f}, {1.55f, 0.22f, 0.21f, 0.005f}, {1.585f, 0.16f, 0.16f}}, u.accent) +
        hull({{-0.16f, 1.52f, 0.14f}, {0.16f, 1.52f, 0.14f}, {0, 1.31f, 0.21f}, {0, 1.52f, 0.19f}, {0, 1.54f, 0.06f}},
             u.accent);
    // Bulk widens the jacket but not the scarf, because the neck and the heads keep one size for
    // every build.
    return camouflaged(jacket, u).scaled(u.bulk, 1, 1) + scarf;
}

Mesh upperArm(const Uniform& u) {
    const Mesh sleeve = column({{1.12f, 0.08f, 0.09f},
                                {1.17f, 0.11f, 0.12f},
                                {1.3f, 0.125f, 0.135f},
                                {1.45f, 0.145f, 0.155f},
                                {1.515f, 0.09f, 0.11f}},
                               u.jacket);
    const Mesh band = column({{1.28f, 0.138f, 0.148f}, {1.45f, 0.16f, 0.17f}, {1.525f, 0.1f, 0.12f}}, u.accent);
    // Bulk is applied while the arm is still centred on its own axis. After the move to the
    // shoulder it would shift the arm sideways as well as thicken it.
    return (camouflaged(sleeve, u) + band).scaled(u.bulk, 1, u.bulk).at(joints::shoulder.x, 0, 0);
}

Mesh forearm(const Uniform& u) {
    // The sleeve reaches up to 1.19 while the upper arm starts at 1.12. This overlap hides the gap
    // when the elbow bends; the knee and ankle overlap by 0.07 too.
    const Mesh sleeve =
        column({{0.92f, 0.08f, 0.085f}, {0.97f, 0.1f, 0.105f}, {1.1f, 0.115f, 0.12f}, {1.19f, 0.09f, 0.1f}}, u.jacket);
    const Mesh glove = box({0.075f, 0.11f, 0.095f}, rubber, 0.018f).at(0, 0.85f, 0) +
                       box({0.07f, 0.04f, 0.075f}, rubber).at(0, 0.91f, 0) +
                       beam({-0.025f, 0.885f, 0.03f}, {-0.04f, 0.83f, 0.065f}, {0.03f, 0.03f}, rubber);
    const Mesh elbowPad =
        taperedBox({0.09f, 0.035f, 0.1f}, {0.06f, 0.07f}, u.gear).turned(-90, 0, 0).at(0, 1.14f, -0.065f);
    return (camouflaged(sleeve, u) + glove + elbowPad).at(joints::elbow.x, 0, 0);
}

Mesh thigh(const Uniform& u) {
    const Mesh cloth = column({{0.48f, 0.13f, 0.14f},
                               {0.6f, 0.16f, 0.175f, 0.005f},
                               {0.76f, 0.185f, 0.205f, 0.005f},
                               {0.91f, 0.185f, 0.22f},
                               {0.99f, 0.12f, 0.15f}},
                              u.trousers);
    const Mesh pocket = pouch({0.12f, 0.14f, 0.035f}, u.trousers.shade(0.88f)).turned(0, 90, 0).at(0.095f, 0.72f, 0);
    return (camouflaged(cloth, u) + pocket).at(joints::hip.x, 0, 0);
}

Mesh shin(const Uniform& u) {
    const Mesh cloth = column({{0.22f, 0.115f, 0.125f},
                               {0.27f, 0.15f, 0.16f, -0.005f},
                               {0.41f, 0.15f, 0.165f, -0.01f},
                               {0.55f, 0.125f, 0.13f}},
                              u.trousers);
    const Mesh kneePad =
        taperedBox({0.125f, 0.05f, 0.15f}, {0.085f, 0.1f}, rubber).turned(90, 0, 0).at(0, 0.5f, 0.085f);
    const Mesh bootLeg = column({{0.07f, 0.105f, 0.12f}, {0.24f, 0.12f, 0.13f}}, soot);
    return (camouflaged(cloth, u) + kneePad + bootLeg).at(joints::knee.x, 0, 0);
}

Mesh boot() {
    // The outline starts at 0.025 and the sole ends at 0.03, so the two overlap. The sole also
    // stands out by 0.005 all round.
    const Outline side{{-0.075f, 0.025f}, {0.195f, 0.025f}, {0.185f, 0.075f},
                       {0.1f, 0.095f},    {0.05f, 0.14f},   {-0.065f, 0.14f}};
    return (extrudeX(side, 0.115f, soot, 0.015f) + box({0.125f, 0.03f, 0.28f}, black).at(0, 0.015f, 0.06f))
        .at(joints::ankle.x, 0, 0);
}

void addLimbs(Part& hips, Part& chest, const Uniform& uniform, bool right) {
    const std::string side = right ? "_right" : "_left";
    // The pivot and the mesh have to change sides together, or a left limb would turn about a
    // joint on the right.
    const auto at = [&](Vec3 joint) { return right ? joint : joints::left(joint); };
    const auto sided = [&](const Mesh& mesh) { return right ? mesh : mesh.flipped(); };
    chest.part("arm" + side, at(joints::shoulder), sided(upperArm(uniform)))
        .part("forearm" + side, at(joints::elbow), sided(forearm(uniform)));
    hips.part("thigh" + side, at(joints::hip), sided(thigh(uniform)))
        .part("shin" + side, at(joints::knee), sided(shin(uniform)))
        .part("foot" + side, at(joints::ankle), sided(boot()));
}

Mesh skull(Colour colour) {
    return column({{1.52f, 0.11f, 0.11f}, {1.62f, 0.11f, 0.11f}}, colour.shade(0.85f)) +
           column({{1.575f, 0.11f, 0.12f, 0.045f},
                   {1.625f, 0.18f, 0.2f, 0.015f},
                   {1.7f, 0.195f, 0.22f, 0.005f},
                   {1.77f, 0.19f, 0.215f},
                   {1.81f, 0.13f, 0.15f}},
                  colour);
}

Mesh eyes() {
    // The black is centred 0.002 in front of the white, so its face does not coincide with the one
    // behind. The brackets make `mirrored` take in the whole eye.
    return (box({0.036f, 0.016f, 0.01f}, white).at(0.04f, 1.703f, 0.112f) +
            box({0.017f, 0.017f, 0.01f}, black).at(0.037f, 1.703f, 0.114f) +
            box({0.052f, 0.015f, 0.02f}, hair).turned(0, 0, 12).at(0.04f, 1.722f, 0.11f))
        .mirrored();
}

Mesh face(Colour skin) {
    const Mesh nose =
        hull({{0, 1.712f, 0.112f}, {-0.02f, 1.657f, 0.112f}, {0.02f, 1.657f, 0.112f}, {0, 1.662f, 0.142f}},
             skin.shade(0.96f));
    // `mirrored` binds to the last box alone, which becomes a pair at the sides of the head. The
    // other pieces lie on the centre line or are already paired.
    return skull(skin) + eyes() + nose + box({0.055f, 0.009f, 0.01f}, skin.shade(0.55f)).at(0, 1.628f, 0.113f) +
           box({0.02f, 0.05f, 0.032f}, skin.shade(0.92f)).at(0.1f, 1.69f, 0).mirrored();
}

Mesh croppedHair(Colour colour) {
    // The sections sit back from the skull's centre, so the hair ends behind the face: at y = 1.78
    // its front is at 0.085.
    return column({{1.665f, 0.185f, 0.11f, -0.055f}, {1.72f, 0.205f, 0.15f, -0.04f}, {1.78f, 0.2f, 0.2f, -0.015f}},
                  colour);
}

Mesh helmet(const Uniform& u) {
    const Mesh shell =
        lathe({{0.142f, 0}, {0.136f, 0.04f}, {0.118f, 0.085f}, {0.07f, 0.12f}, {0.02f, 0.128f}}, u.gear, 10);
    const Mesh band = lathe({{0.146f, 0.008f}, {0.141f, 0.042f}, {0.126f, 0.08f}}, u.accent, 10);
    const Mesh skirt = column({{1.665f, 0.265f, 0.17f, -0.06f}, {1.74f, 0.255f, 0.2f, -0.04f}}, u.gear.shade(0.9f));
    // The shell is shaped with its rim at y = 0, tilted up at the front by 6 degrees and then
    // lifted. The skirt is added afterwards and stays level.
    return (shell + band).scaled(0.96f, 1, 1.06f).turned(-6, 0, 0).at(0, 1.728f, 0) + skirt;
}

// Centred on the origin, so that a head can wear them over the eyes or pushed up on the helmet.
Mesh goggles(Colour lens) {
    return box({0.165f, 0.055f, 0.04f}, black, 0.012f) +
           box({0.06f, 0.033f, 0.01f}, lens).at(0.038f, 0, 0.019f).mirrored();
}

Mesh beretHead(const Uniform& u) {
    const Mesh beard =
        column({{1.555f, 0.1f, 0.09f, 0.07f}, {1.61f, 0.185f, 0.16f, 0.045f}, {1.652f, 0.198f, 0.14f, 0.052f}}, hair) +
        box({0.045f, 0.011f, 0.01f}, skinTan.shade(0.75f)).at(0, 1.624f, 0.123f);
    const Mesh beret = lathe({{0.108f, 0}, {0.142f, 0.035f}, {0.115f, 0.065f}, {0.03f, 0.078f}}, u.accent, 9);
    return face(skinTan) + croppedHair(hair) + beard +
           column({{1.745f, 0.207f, 0.23f}, {1.772f, 0.207f, 0.23f}}, black) +
           beret.turned(0, 0, -13).at(0.018f, 1.765f, 0) +
           box({0.028f, 0.034f, 0.012f}, brass).at(-0.04f, 1.795f, 0.124f);
}

Mesh cappedHead(const Uniform& u) {
    // Encloses the lower face up to 1.682, so the mouth from `face` is hidden and the eyes stay
    // clear.
    const Mesh mask =
        column({{1.55f, 0.1f, 0.12f, 0.06f}, {1.62f, 0.195f, 0.225f, 0.02f}, {1.682f, 0.21f, 0.255f, 0.016f}}, rubber);
    const Mesh cap = column({{1.738f, 0.212f, 0.235f}, {1.83f, 0.205f, 0.225f, 0.005f}}, u.accent) +
                     box({0.16f, 0.014f, 0.09f}, u.gear).turned(8, 0, 0).at(0, 1.748f, 0.15f) +
                     box({0.035f, 0.035f, 0.01f}, brass).turned(0, 0, 45).at(0, 1.792f, 0.117f);
    return face(skinDark) + croppedHair(black) + mask + cap;
}

Mesh maskedHead(const Uniform& u) {
    // A turn of 90 degrees would point the cone straight ahead; 108 tips it 18 degrees downward.
    const Mesh snout = cone(0.055f, 0.036f, 0.06f, gunmetal).turned(108, 0, 0).at(0, 1.63f, 0.13f) +
                       cylinder(0.034f, 0.04f, steel).turned(105, 50, 0).at(0.075f, 1.615f, 0.11f).mirrored();
    // The skull itself is made in rubber, so this head has no skin and no separate mask.
    return skull(rubber) + goggles(orange).at(0, 1.702f, 0.108f) + snout + helmet(u);
}

Mesh shoulderStraps(Colour colour) {
    // The outline goes over the shoulder from front to back and returns underneath, which makes a
    // band and not a solid wedge.
    const Outline over{{0.15f, 1.36f},  {0.125f, 1.495f}, {0, 1.545f}, {-0.125f, 1.495f},
                       {-0.14f, 1.36f}, {-0.1f, 1.36f},   {0, 1.48f},  {0.1f, 1.36f}};
    return extrudeX(over, 0.06f, colour).at(0.125f, 0, 0).mirrored();
}

Mesh chestRig(const Uniform& u) {
    const Colour webbing = mix(u.gear, khaki, 0.55f);
    return shoulderStraps(webbing) +
           column({{1.14f, 0.365f, 0.26f}, {1.25f, 0.39f, 0.275f, 0.005f}}, webbing.shade(0.8f)) +
           box({0.055f, 0.14f, 0.285f}, webbing).at(0.122f, 1.31f, 0.007f).mirrored() +
           pouch({0.075f, 0.16f, 0.055f}, webbing).at(-0.123f, 1.22f, 0.155f).repeated(4, {0.082f, 0, 0});
}

Mesh bandolierVest(const Uniform& u) {
    const Mesh vest =
        column({{1.09f, 0.35f, 0.25f}, {1.35f, 0.415f, 0.285f, 0.008f}, {1.47f, 0.37f, 0.245f}}, u.gear.shade(0.8f));
    // The cartridges are laid out along the upright belt and turned with it afterwards, so they
    // follow its slant.
    const Mesh belt = box({0.07f, 0.5f, 0.305f}, leather, 0.02f) +
                      box({0.085f, 0.022f, 0.02f}, brass).at(0, -0.15f, 0.157f).repeated(8, {0, 0.038f, 0});
    return vest + belt.turned(0, 0, 33).at(0, 1.29f, 0.005f) +
           pouch({0.09f, 0.09f, 0.045f}, leather).at(-0.09f, 1.16f, 0.145f);
}

} // namespace

Mesh pouch(Vec3 size, Colour colour) {
    return box(size, colour) +
           box({size.x * 1.06f, size.y * 0.36f, size.z * 1.2f}, colour.shade(0.8f)).at(0, size.y * 0.35f, 0);
}

Model soldierBody(const Uniform& uniform) {
    // Heads and vests share one place, and must not darken each other.
    Model body{.shading = {.occlusion = 0.42f, .reach = 0.08f, .partsApart = true}};
    // Children are kept in a list, so this reference and `chest` stay valid while more parts are
    // added.
    Part& hips = body.part("hips", joints::hips, pelvis(uniform));
    Part& chest =
        hips.part("waist", joints::waist).part("bend", joints::waist).part("chest", joints::chest, trunk(uniform));
    // An empty part that gives the head its pivot; the meshes come from `soldierHeads`.
    chest.part("head", joints::neck);
    addLimbs(hips, chest, uniform, false);
    addLimbs(hips, chest, uniform, true);
    return body;
}

Mesh helmetedHead(const Uniform& uniform, Colour skin) {
    const Mesh strap = (beam({0.103f, 1.7f, 0.03f}, {0.088f, 1.615f, 0.07f}, {0.008f, 0.018f}, black) +
                        beam({0.088f, 1.615f, 0.07f}, {0.03f, 1.575f, 0.095f}, {0.018f, 0.012f}, black))
                           .mirrored();
    return face(skin) + helmet(uniform) + strap + goggles(glass).turned(-22, 0, 0).at(0, 1.795f, 0.125f);
}

std::vector<Mesh> soldierHeads(const Uniform& uniform) {
    return {helmetedHead(uniform, skinLight), beretHead(uniform), cappedHead(uniform), maskedHead(uniform)};
}

Mesh plateCarrier(const Uniform& u) {
    const Outline plate{{-0.15f, 1.12f}, {0.15f, 1.12f},  {0.16f, 1.35f},
                        {0.11f, 1.45f},  {-0.11f, 1.45f}, {-0.16f, 1.35f}};
    // The plate's faces are at 0.1625 in front and -0.1525 behind. The accent patches are centred
    // close to them, so each is partly sunk and stands out by about 0.0065.
    return shoulderStraps(u.gear.shade(0.85f)) + extrudeZ(plate, 0.315f, u.gear, 0.022f).at(0, 0, 0.005f) +
           column({{1.11f, 0.365f, 0.25f}, {1.26f, 0.395f, 0.27f}}, u.gear.shade(0.75f)) +
           pouch({0.078f, 0.13f, 0.045f}, u.gear.shade(1.35f)).at(-0.088f, 1.2f, 0.18f).repeated(3, {0.088f, 0, 0}) +
           box({0.075f, 0.04f, 0.01f}, u.accent).at(-0.07f, 1.35f, 0.164f) +
           box({0.17f, 0.05f, 0.01f}, u.accent).at(0, 1.38f, -0.154f);
}

std::vector<Mesh> soldierVests(const Uniform& uniform) {
    std::vector<Mesh> vests{plateCarrier(uniform), chestRig(uniform), bandolierVest(uniform)};
    // The same sideways scale as the jacket in `trunk`. Without it a bulky chest would show
    // through the vest.
    for (Mesh& vest : vests) vest = vest.scaled(uniform.bulk, 1, 1);
    return vests;
}

} // namespace art
