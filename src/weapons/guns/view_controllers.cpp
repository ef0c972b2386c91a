/*
 * Registers one set of named clips on two players, so that a single name drives hands and weapon
 * together. Registration happens as the component comes alive, and the later calls find their
 * clips by those names. A second controller only blinks a light for a twentieth of a second at
 * each attack.
 */
#include "weapons/guns/view_controllers.h"

#include "platform/core/format.h"
#include "platform/render/lighting.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

constexpr int idleLayer = 1, actionLayer = 2;

std::string attackName(size_t index) {
    return format("FIRE_{}", index);
}

} // namespace

void FPV_WeaponController::onAlive() {
    // Three attack clips become FIRE_0 to FIRE_2, the same names that Attack rebuilds from a
    // random index.
    for (size_t i = 0; i < attackAnimations.size(); ++i)
        add(attackAnimations[i], attackName(i), Wrap::once, actionLayer);
    add(idleAnimation, "IDLE", Wrap::loop, idleLayer);
    add(drawAnimation, "DRAW", Wrap::once, actionLayer);
    if (reloadAnimation) add(reloadAnimation, "RELOAD", Wrap::once, actionLayer);
}

void FPV_WeaponController::add(const AnimationClip& clip, const std::string& name, Wrap wrap, int layer) {
    for (const Ref<ClipPlayer>& player : {animation_HAND, animation_WEAPON}) {
        ClipState& state = player->add(clip, name);
        state.wrap = wrap;
        state.layer = layer;
    }
}

void FPV_WeaponController::Reload() {
    // The attack shares the reload's layer, so it is stopped first.
    stopAttack();
    if (reloadAnimation) play("RELOAD");
}

void FPV_WeaponController::Attack() {
    stopAttack();
    // Kept so that stopAttack can end this very clip on the next attack or reload.
    FireAnimationName_last = attackName(dice().indexIn(attackAnimations));
    play(FireAnimationName_last);
}

void FPV_WeaponController::play(const std::string& name) {
    animation_HAND->play(name);
    animation_WEAPON->play(name);
}

void FPV_WeaponController::stopAttack() {
    animation_HAND->stop(FireAnimationName_last);
    animation_WEAPON->stop(FireAnimationName_last);
}

void TPV_WeaponController::Attack() {
    if (lightOnShot) start(EnableLight());
}

Routine TPV_WeaponController::EnableLight() {
    lightOnShot->setEnabled(true);
    co_await seconds(0.05f);
    lightOnShot->setEnabled(false);
}

} // namespace redoubt
