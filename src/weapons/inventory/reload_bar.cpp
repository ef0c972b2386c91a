/*
 * Empties the bar on activation and fills it frame by frame until it is full, then hides its
 * object.
 */
#include "weapons/inventory/reload_bar.h"

#include "platform/ui/image.h"

namespace redoubt {
namespace {

constexpr float fillStep = 0.025f;

} // namespace

Routine GunReloadHandler::fillInSteps() {
    while (image->fill() < 1) {
        image->setFill(image->fill() + fillStep);
        co_await seconds(time * fillStep);
    }
}

void GunReloadHandler::onActivate() {
    image->setFill(0);
}

void GunReloadHandler::onFrame() {
    // With a time of 2 at 60 frames a second, each frame adds about 0.058, so the bar fills in 18
    // frames.
    image->setFill(moveTowards(image->fill(), 1, time * frameTime()) + fillStep);
    if (image->fill() < 1) return;
    image->setFill(0);
    object().setActive(false);
}

} // namespace redoubt
