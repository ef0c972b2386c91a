/*
 * Drives the overlays and badges that react to the battle, with routines for the fades and
 * per-frame steps for the blinking.
 */
#include "interface/hud/screen_effects.h"

#include "interface/hud/stepped_fade.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void PlayerDamageEffect::onFirstFrame() {
    // Two of the 2.5 seconds count as already waited, so a flash can come about half a second
    // after the first frame.
    lastShown = now() - 2;
}

void PlayerDamageEffect::Showeffect() {
    constexpr float interval = 2.5f;
    if (now() - lastShown <= interval) return;
    lastShown = now();
    cg.at(id_)->object().setActive(false);
    id_ = dice().indexIn(cg);
    cg[id_]->setOpacity(0);
    cg[id_]->object().setActive(true);
    // A flash takes about 0.4 s in, 0.5 s held and 0.5 s out, well under the 2.5 s interval, so
    // two never overlap.
    start(flash(cg[id_]));
}

Routine PlayerDamageEffect::flash(Ref<OpacityGroup> overlay) {
    co_await fadeInSteps(overlay, 0.055f, 0.02f);
    co_await seconds(0.5f);
    co_await fadeInSteps(overlay, -0.05f, 0.025f);
}

void PlayerBloodEffect::Showeffect() {
    if (!std::exchange(shown, true)) start(spread());
}

Routine PlayerBloodEffect::spread() {
    for (const Ref<OpacityGroup>& overlay : cg) {
        overlay->setOpacity(0);
        overlay->object().setActive(true);
        co_await fadeInSteps(overlay, 0.05f, 0.01f);
        co_await seconds(0.1f);
    }
}

void EnemyBadgeScaler::onActivate() {
    scale->playForward();
    if (pos) pos->playForward();
    if (shouldDisable) callAfter(1, "Disable", [this] { object().setActive(false); });
}

void EnemyBadgeScaler::onDeactivate() {
    if (scale) scale->rewind();
    if (pos) pos->rewind();
}

void TextAlphaChanger::onFrame() {
    cg->setOpacity(cg->opacity() + (forward ? speed : -speed) * frameTime());
    // Turns round on exact equality, which needs setOpacity to clamp at 0 and 1.
    if (cg->opacity() == (forward ? 1 : 0)) forward = !forward;
}

} // namespace redoubt
