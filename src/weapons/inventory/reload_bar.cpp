#include "weapons/inventory/reload_bar.h"

#include "platform/ui/image.h"

namespace redoubt {
namespace {

constexpr float fillPerFrame = 0.025f;

} // namespace

void GunReloadHandler::onActivate() {
    image->setFill(0);
}

void GunReloadHandler::onFrame() {
    image->setFill(moveTowards(image->fill(), 1, time * frameTime()) + fillPerFrame);
    if (image->fill() < 1) return;
    image->setFill(0);
    object().setActive(false);
}

} // namespace redoubt
