/*
 * Stores a goal's steps and its two flags as preferences, each under `key()` plus a suffix, with
 * copies in the members.
 */
#include "economy/achievements/goal.h"

#include "foundation/catalogue/record_reader.h"
#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"

namespace redoubt {

int Goal::getProgress() const {
    return prefs().getInt(key() + "progress");
}

void Goal::setProgress(int steps) {
    currentStep = steps;
    prefs().setInt(key() + "progress", steps);
}

bool Goal::isSavedComplete() const {
    return prefs().getInt(key() + "isCompleted") != 0;
}

void Goal::markComplete() {
    isCompleted = true;
    prefs().setInt(key() + "isCompleted", 1);
}

bool Goal::getIsClaimed() const {
    return prefs().getInt(key() + "isClaimed") != 0;
}

void Goal::setClaimed() {
    isClaimed = true;
    prefs().setInt(key() + "isClaimed", 1);
}

void Goal::read(const QZMap& map) {
    const RecordReader read(map);
    read("name", name);
    read("details", details);
    type = map.GetIntValueForKey("type", 1);
    totalSteps = map.GetIntValueForKey("totalSteps", 0);
}

void Goal::load() {
    // Must run before the first `step`, which counts on from the member: without it, a saved 5
    // would be overwritten with 1.
    currentStep = getProgress();
    isCompleted = isSavedComplete();
    isClaimed = getIsClaimed();
}

bool Goal::step() {
    if (isCompleted) return false;
    setProgress(saturatingAdd(currentStep, 1));
    // With a total of 3, the step from 2 saves 3 and completes the goal; the next call returns
    // false and saves nothing.
    if (currentStep == totalSteps) markComplete();
    return true;
}

} // namespace redoubt
