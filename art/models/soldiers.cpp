// The five kinds of enemy soldier, each told by his weapon and his load, and the player's own ranger.

#include "kit/kit.h"
#include "models/parts/soldier_body.h"
#include "models/parts/soldier_clips.h"

namespace art {
namespace {

using namespace palette;

// Built at its place on the body, with negative z behind the back, because enemy() and ranger()
// add it to the chest without moving it. The other loads follow the same rule.
Mesh rucksack(Colour colour) {
    return box({0.28f, 0.3f, 0.14f}, colour, 0.035f).at(0, 1.28f, -0.21f) +
           pouch({0.18f, 0.13f, 0.05f}, colour.shade(1.15f)).at(0, 1.23f, -0.295f) +
           cylinder(0.058f, 0.36f, canvas, 7).alongX().at(0, 1.47f, -0.21f);
}

Mesh fieldRadio() {
    return box({0.22f, 0.27f, 0.11f}, oliveDark, 0.015f).at(0, 1.33f, -0.2f) +
           box({0.13f, 0.06f, 0.01f}, enemyAccent).at(0, 1.38f, -0.257f) +
           taperedTube({-0.08f, 1.46f, -0.21f}, {-0.15f, 2.15f, -0.3f}, 0.011f, 0.006f, black, 4) +
           extrudeX({{-0.3f, 2.14f}, {-0.46f, 2.07f}, {-0.285f, 2.02f}}, 0.008f, enemyAccent).at(-0.144f, 0, 0);
}

Mesh ammunitionPack() {
    const Mesh collar =
        taperedBox({0.36f, 0.13f, 0.1f}, {0.3f, 0.05f}, gunmetal, 0.012f, {0, -0.03f}).at(0, 1.56f, -0.13f);
    // The belt is eight rounds, each 0.032 lower than the last, so it runs down the right side
    // from y 1.3 to 1.3 - 7 * 0.032 = 1.076.
    return box({0.38f, 0.36f, 0.18f}, olive, 0.025f).at(0, 1.29f, -0.23f) + collar +
           box({0.39f, 0.06f, 0.19f}, enemyAccent).at(0, 1.36f, -0.23f) +
           box({0.025f, 0.024f, 0.085f}, brass).at(0.205f, 1.3f, -0.23f).repeated(8, {0.004f, -0.032f, 0.008f});
}

Mesh spareRockets() {
    return box({0.26f, 0.32f, 0.13f}, canvas, 0.025f).at(-0.02f, 1.25f, -0.21f) +
           soldierRocket().turned(-6, 0, 4).at(-0.01f, 1.33f, -0.23f) +
           soldierRocket().turned(-6, 0, 16).at(-0.1f, 1.31f, -0.22f);
}

Mesh grenadeBags() {
    const Mesh bag = pouch({0.2f, 0.19f, 0.1f}, canvas) +
                     stickGrenade().scaled(0.85f).at(-0.045f, 0.06f, 0).repeated(2, {0.09f, 0, 0});
    // mirrored() keeps the bag and adds its reflection, so there is one on each side. The three
    // grenades start at x -0.095 and step by 0.095, which centres the row on the back.
    return bag.turned(0, 110, 0).at(0.2f, 1.02f, -0.13f).mirrored() +
           box({0.3f, 0.2f, 0.11f}, canvas, 0.02f).at(0, 1.31f, -0.2f) +
           stickGrenade().at(-0.095f, 1.43f, -0.21f).repeated(3, {0.095f, 0, 0});
}

/// Makes the enemy's colour shine, so that he can be picked out in shadow and at night. Its shading is painted on.
void lightAccents(Part& part) {
    for (Face& face : part.mesh.faces) {
        // A copy, not a reference: the loop below repaints corner 0 first, and the other corners
        // must still be shaded from the plain colour.
        const Colour cloth = face.corners[0].colour;
        // The match is exact, so cloth in another shade of the accent is passed over. That is also
        // why gunner() can call this twice: faces shaded by the first call no longer match.
        if (cloth.r != enemyAccent.r || cloth.g != enemyAccent.g) continue;
        const Vec3 normal = face.normal();
        face.material.unlit = true;
        // An unlit face takes no light from the scene, so its direction goes into its colour:
        // facing up gives 0.96 + 0.14 = 1.1, facing down 0.82.
        for (Corner& corner : face.corners) corner.colour = cloth.shade(0.96f + 0.14f * normal.y + 0.1f * normal.x);
    }
    for (Part& child : part.children) lightAccents(child);
}

// Each head and vest becomes a part of its own, numbered from 1, so the one model holds all the
// variants together.
Model enemy(const Uniform& uniform, const HeldWeapon& weapon, const Mesh& load) {
    Model body = soldierBody(uniform);
    Part& chest = body["chest"];
    chest += load;
    int number = 0;
    for (const Mesh& head : soldierHeads(uniform))
        body["head"].part("head_" + std::to_string(++number), joints::neck, head);
    number = 0;
    for (const Mesh& vest : soldierVests(uniform)) chest.part("vest_" + std::to_string(++number), joints::chest, vest);
    // Meshes and markers are given in the model's coordinates, and the joint is the point they
    // turn about. So the weapon is moved to joints::grip as well as hung there.
    chest.part("weapon", joints::grip, weapon.mesh.at(joints::grip)).marker("muzzle", joints::grip + weapon.muzzle);
    lightAccents(chest);
    addSoldierClips(body, weapon);
    return body;
}

Model gunner() {
    Model body = enemy({oliveDark, oliveDark.shade(0.85f), gunBlack, enemyAccent, 0.14f, 1.14f}, heldMachineGun(),
                       ammunitionPack());
    const Mesh pauldron =
        taperedBox({0.21f, 0.08f, 0.22f}, {0.13f, 0.15f}, enemyAccent, 0.012f).turned(0, 0, -38).at(0.275f, 1.49f, 0);
    body["arm_right"] += pauldron;
    body["arm_left"] += pauldron.flipped();
    // enemy() has already lit its accents, but the shoulder plates were added after that, so the
    // pass is run again.
    lightAccents(body["chest"]);
    return body;
}

Model ranger() {
    const Uniform uniform{tan, khaki, olive, teal};
    const HeldWeapon rifle = heldRifle(rubber), machineGun = heldMachineGun();
    Model body = soldierBody(uniform);
    body["head"] += helmetedHead(uniform, skinTan);
    body["chest"] += plateCarrier(uniform) + rucksack(olive.shade(0.9f));
    // Both guns hang from one empty part at the same grip, each with its own muzzle marker, while
    // the clips below are made from the rifle alone.
    Part& hand = body["chest"].part("weapon", joints::grip);
    hand.part("gun_0", joints::grip, rifle.mesh.at(joints::grip)).marker("muzzle_0", joints::grip + rifle.muzzle);
    hand.part("gun_1", joints::grip, machineGun.mesh.at(joints::grip))
        .marker("muzzle_1", joints::grip + machineGun.muzzle);
    addSoldierClips(body, rifle);
    addSidesteps(body, rifle);
    return body;
}

} // namespace

void bake(Oven& oven) {
    const Colour charcoal = gunmetal.shade(0.85f), umber = mix(mud, soot, 0.3f);
    save(oven, "soldiers/rifleman",
         enemy({fieldGrey, fieldGrey.shade(0.8f), charcoal, enemyAccent}, heldRifle(walnut), rucksack(oliveDark)));
    save(oven, "soldiers/raider",
         enemy({navy, slate, gunBlack, enemyAccent, 0.1f, 0.96f}, heldSubmachineGun(), fieldRadio()));
    save(oven, "soldiers/gunner", gunner());
    save(oven, "soldiers/rocketeer", enemy({slate, charcoal, oliveDark, enemyAccent}, heldLauncher(), spareRockets()));
    save(oven, "soldiers/grenadier",
         enemy({umber, fieldGrey.shade(0.75f), charcoal, enemyAccent}, heldGrenade(), grenadeBags()));
    save(oven, "soldiers/ranger", ranger());
    save(oven, "soldiers/grenade", stickGrenade());
}

} // namespace art
