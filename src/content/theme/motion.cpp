/*
 * Turns an object by real frame time, or fades it from clear to full opacity on each activation.
 */
#include "content/theme/motion.h"

#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

namespace redoubt::theme {

void Spin::onFrame() {
    object().rotate({0, 0, rate_ * realFrameTime()});
}

void FadeIn::onActivate() {
    auto& group = object().getOrAdd<OpacityGroup>();
    group.setOpacity(0);
    playTweens(*this, {tween::fade(group, 1, seconds_)});
}

} // namespace redoubt::theme
