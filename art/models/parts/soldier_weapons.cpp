/*
 * Builds each held weapon from simple solids in one shared frame: the right hand at the origin and
 * a gun's barrel along +z. Along with the mesh go the points that the clips steer the left hand
 * to, so moving a fore grip or magazine in the mesh means moving its point as well. Outlines are
 * (z, y) pairs, extruded across x.
 */
#include "models/parts/soldier_weapons.h"

#include "kit/kit.h"

namespace art {
namespace {

using namespace palette;

/// The height of the barrel over the hand.
constexpr float bore = 0.09f;

// Runs from 0.06 above the origin to 0.06 below, so the palm closes on its middle.
Mesh pistolGrip(Colour colour) {
    return beam({0, 0.06f, 0.015f}, {0, -0.06f, -0.025f}, {0.036f, 0.046f}, colour) +
           box({0.014f, 0.01f, 0.07f}, gunBlack).at(0, 0.015f, 0.06f);
}

Mesh barrel(float from, float to, float radius, Colour colour = gunBlack) {
    return tube({0, bore, from}, {0, bore, to}, radius, colour);
}

} // namespace

HeldWeapon heldRifle(Colour furniture) {
    const Outline stock{{-0.05f, 0.115f}, {-0.27f, 0.1f}, {-0.27f, -0.02f}, {-0.05f, 0.06f}};
    const Outline magazine{{0.1f, 0.05f},     {0.175f, 0.05f},  {0.19f, -0.04f},
                           {0.235f, -0.115f}, {0.175f, -0.15f}, {0.12f, -0.06f}};
    const Mesh mesh = box({0.05f, 0.08f, 0.28f}, gunmetal, 0.01f).at(0, 0.085f, 0.08f) + pistolGrip(furniture) +
                      extrudeX(stock, 0.045f, furniture, 0.008f) + extrudeX(magazine, 0.032f, gunBlack) +
                      box({0.058f, 0.075f, 0.17f}, furniture, 0.014f).at(0, 0.09f, 0.305f) +
                      barrel(0.38f, 0.6f, 0.013f) + tube({0, 0.12f, 0.38f}, {0, 0.115f, 0.48f}, 0.011f, gunmetal) +
                      barrel(0.58f, 0.64f, 0.019f, gunmetal) +
                      box({0.012f, 0.06f, 0.02f}, gunBlack).at(0, 0.125f, 0.55f) +
                      box({0.025f, 0.02f, 0.05f}, gunBlack).at(0, 0.135f, 0.17f);
    // The muzzle lies 0.01 beyond the barrel's end at 0.64, and the left hand just under the
    // furniture that spans z 0.22 to 0.39.
    return {mesh, {0, bore, 0.65f}, {0, 0.035f, 0.28f}, {0, -0.07f, 0.16f}};
}

HeldWeapon heldSubmachineGun() {
    const Mesh mesh = box({0.052f, 0.085f, 0.3f}, gunBlack, 0.012f).at(0, 0.085f, 0.09f) + pistolGrip(rubber) +
                      box({0.028f, 0.22f, 0.042f}, steel).at(0, -0.05f, 0.125f) +
                      box({0.03f, 0.1f, 0.032f}, rubber).at(0, 0, 0.215f) + barrel(0.24f, 0.39f, 0.024f, gunmetal) +
                      barrel(-0.25f, -0.05f, 0.011f, steel) + box({0.035f, 0.11f, 0.02f}, rubber).at(0, 0.06f, -0.25f) +
                      box({0.035f, 0.04f, 0.06f}, gunmetal).at(0, 0.145f, 0.08f);
    return {mesh, {0, bore, 0.4f}, {0, -0.01f, 0.215f}, {0, -0.1f, 0.125f}};
}

HeldWeapon heldMachineGun() {
    const Outline stock{{-0.06f, 0.125f}, {-0.27f, 0.115f}, {-0.27f, -0.02f}, {-0.19f, 0.04f}, {-0.06f, 0.05f}};
    const Mesh bipod = tube({0.012f, 0.06f, 0.62f}, {0.075f, -0.14f, 0.68f}, 0.009f, steel, 4).mirrored();
    // Five rounds step down and to the left. The last is at y 0.11 - 4 * 0.021 = 0.026, just under
    // the box's top at 0.035, so the belt seems to come out of it.
    const Mesh rounds =
        box({0.014f, 0.016f, 0.075f}, brass).at(-0.045f, 0.11f, 0.15f).repeated(5, {-0.012f, -0.021f, 0});
    const Mesh mesh = box({0.075f, 0.105f, 0.38f}, gunmetal, 0.014f).at(0, 0.09f, 0.12f) + pistolGrip(rubber) +
                      extrudeX(stock, 0.05f, gunBlack, 0.008f) + barrel(0.3f, 0.63f, 0.034f) +
                      box({0.072f, 0.016f, 0.03f}, steel).at(0, bore, 0.37f).repeated(4, {0, 0, 0.065f}) +
                      barrel(0.63f, 0.76f, 0.015f) +
                      cone(0.017f, 0.03f, 0.07f, gunmetal, 6).alongZ().at(0, bore, 0.78f) +
                      box({0.15f, 0.13f, 0.11f}, olive, 0.012f).at(-0.02f, -0.03f, 0.15f) + rounds + bipod +
                      beam({0, 0.14f, 0.3f}, {0, 0.2f, 0.2f}, {0.022f, 0.022f}, rubber);
    return {mesh, {0, bore, 0.82f}, {0, 0.02f, 0.28f}, {-0.09f, -0.03f, 0.15f}};
}

// Both halves have radius 0.062 at 0.35, so the colour changes there without a gap.
Mesh soldierRocket() {
    return lathe({{0.02f, 0}, {0.024f, 0.2f}, {0.062f, 0.29f}, {0.062f, 0.35f}}, olive) +
           lathe({{0.062f, 0.35f}, {0.018f, 0.5f}, {0.008f, 0.53f}}, enemyAccent);
}

HeldWeapon heldLauncher() {
    constexpr float axis = 0.125f;
    // Built along y, then laid along z. The rocket's tail starts at 0.13, inside the tube, and its
    // tip reaches 0.13 + 0.53 = 0.66, where the muzzle is.
    const Mesh pipes = lathe({{0.085f, -0.66f}, {0.042f, -0.52f}, {0.042f, 0.28f}, {0.05f, 0.3f}}, gunBlack) +
                       cylinder(0.058f, 0.36f, walnut).at(0, -0.22f, 0) + soldierRocket().at(0, 0.13f, 0);
    const Mesh mesh = pipes.alongZ().at(0, axis, 0) +
                      beam({0, 0.09f, 0.01f}, {0, -0.06f, -0.02f}, {0.036f, 0.046f}, walnut) +
                      box({0.034f, 0.13f, 0.04f}, walnut).at(0, 0.03f, 0.17f) +
                      box({0.04f, 0.06f, 0.11f}, gunmetal).at(-0.065f, 0.16f, 0.03f);
    // The left hand goes to z 0.3 to reload, which is the front end of the tube.
    return {mesh, {0, axis, 0.66f}, {0, 0, 0.17f}, {0, 0.06f, 0.3f}, HeldWeapon::Hold::overShoulder};
}

Mesh stickGrenade() {
    return cylinder(0.017f, 0.22f, woodLight, 6).at(0, -0.05f, 0) +
           cylinder(0.042f, 0.1f, oliveDark, 7).at(0, 0.11f, 0) +
           cylinder(0.044f, 0.035f, enemyAccent, 7).at(0, 0.11f, 0);
}

HeldWeapon heldGrenade() {
    // Raised 0.08 so that the hand holds the handle and not the middle. The left hand's points
    // stay zero: one-handed stances set `letGo` to 1, so the fore grip has no effect.
    return {stickGrenade().at(0, 0.08f, 0), {0, 0.1f, 0}, {}, {}, HeldWeapon::Hold::oneHanded};
}

} // namespace art
