/*
 * Bakes a rig of two parts without meshes, a head and a weapon, with the clips that move them.
 * Standing, walking and running share one formula, sampled at different speeds and sizes, while
 * the clips for the air and for landing are keyed by hand.
 */
#include <cmath>
#include <numbers>

#include "kit/kit.h"

namespace art {

namespace {

/// Two steps: the head dips with each, and the weapon swings once to either side. Nothing turns, so the aim holds.
void addGait(Model& model, const std::string& name, float seconds, float dip, float swing) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    model.clip(name, seconds)
        .move("head", sampled(seconds,
                              [=](float t) {
                                  return Vec3{0, dip * std::cos(2 * turn * t), 0};
                              }))
        .move("weapon", sampled(seconds, [=](float t) {
                  // The sideways swing goes round once while the height goes round twice, so the
                  // weapon traces a slanted figure of eight.
                  return Vec3{swing * std::sin(turn * t), swing * 0.5f * std::cos(2 * turn * t + 1), 0};
              }));
}

} // namespace

void bake(Oven& oven) {
    Model sway;
    // The weapon hangs from the head, so it takes the head's dip on top of its own motion.
    sway.part("head").part("weapon");
    addGait(sway, "stand", 7, 0, 0.0005f);
    addGait(sway, "walk", 0.95f, 0.016f, 0.004f);
    addGait(sway, "run", 0.62f, 0.035f, 0.012f);
    sway.clip("air", 0.4f).move("weapon", {{0, {}}, {0.12f, {0, -0.012f, 0}}, {0.4f, {0, 0.008f, 0}}});
    sway.clip("land", 0.35f)
        .move("head", {{0, {}}, {0.08f, {0, -0.08f, 0}, Ease::out}, {0.35f, {}}})
        .move("weapon", {{0, {}}, {0.1f, {0, -0.015f, 0}, Ease::out}, {0.35f, {}}});
    save(oven, "rigs/walker_sway", sway);
}

} // namespace art
