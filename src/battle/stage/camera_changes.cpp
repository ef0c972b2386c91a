/*
 * Switches cameras and fades the screen, driven by messages. After switch2Cam2, CameraSwitch waits
 * and sends FadeIN, which Fade answers; a second later Fade sends enablePlayer and starts drawing
 * its picture over the screen. CrossFade stands apart and only activates a second camera's object.
 */
#include "battle/stage/camera_changes.h"

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/ui/immediate.h"

namespace redoubt {

void CrossFade::DoFade() {
    if (camera2) camera2->object().setActive(true);
}

void CrossFade::onFrame() {
    if (input().keyPressed(Key::Space)) DoFade();
}

void CrossFade::onMessage(const Message& message) {
    message.answer("DoFade", *this, &CrossFade::DoFade);
}

void CameraSwitch::onFirstFrame() {
    cam2->setEnabled(false);
}

void CameraSwitch::switch2Cam2() {
    // Enabled before the first is switched off, so there is no moment without a camera.
    cam2->setEnabled(true);
    cam1->setEnabled(false);
    callAfter(2, "startMission", &CameraSwitch::startMission);
}

void CameraSwitch::startMission() {
    object().send("FadeIN");
}

void CameraSwitch::onMessage(const Message& message) {
    message.answer("switch2Cam2", *this, &CameraSwitch::switch2Cam2);
}

void Fade::FadeIN() {
    callAfter(1, "fadeVale", &Fade::fadeVale);
    logOldLine("Fading in");
}

void Fade::fadeVale() {
    object().send("enablePlayer");
    fadeSpeed = 0.07f;
    isFade = true;
    // Starts fully covered, so the view appears from behind the picture.
    alpha = 1;
    FadeIn();
}

void Fade::onGui() {
    if (!isFade) return;
    // The direction's sign decides whether the picture appears or clears, and the clamp ends the
    // change at 0 or 1.
    alpha = clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * frameTime());
    const ImmediateUi::Scope onTop({.depth = drawDepth});
    const Vec2 size = screen().size;
    gui().picture({0, 0, size.x, size.y}, fadeOutTexture, {1, 1, 1, alpha});
}

void Fade::onMessage(const Message& message) {
    message.answer("FadeIN", *this, &Fade::FadeIN);
}

} // namespace redoubt
