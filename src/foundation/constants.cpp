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
    return prefs().getFloat("sensitivity", 1);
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
