#include "foundation/constants.h"

#include "platform/storage/preferences.h"

namespace redoubt {

bool Constants::isSoundOn() {
    return prefs().getInt("sound") == 0;
}

bool Constants::isMusicOn() {
    return prefs().getInt("music") == 0;
}

void Constants::setSound(int off) {
    prefs().setInt("sound", off);
}

void Constants::setMusic(int off) {
    prefs().setInt("music", off);
}

float Constants::getSensitivity() {
    // Far beyond the slider's end. Only a garbled save holds more, and it would turn the view by no number at all.
    constexpr float absurd = 100;
    const float saved = prefs().getFloat("sensitivity", 1);
    return saved > -absurd && saved < absurd ? saved : 1;
}

void Constants::setSensitivity(float sensitivity) {
    prefs().setFloat("sensitivity", sensitivity);
}

bool Constants::isTutorialCompleted() {
    return prefs().getInt("tutorialCompleted") != 0;
}

void Constants::setTutorialComplete() {
    prefs().setInt("tutorialCompleted", 1);
}

int Constants::GetCurrentTutorialStep() {
    return prefs().getInt("tutorialStep", 1);
}

void Constants::SetCurrentTutorialStep(int step) {
    prefs().setInt("tutorialStep", step);
}

} // namespace redoubt
