/*
 * Turns a spent case at random, limits its life, and changes its layer on contact.
 */
#include "weapons/guns/spent_case.h"

#include <bit>

#include "platform/scene/runtime.h"

namespace redoubt {

void shell::onFirstFrame() {
    object().destroyAfter(waitTime);
    object().rotate({0, dice().between(-90, 90), 0});
}

void shell::onContact(const Contact&) {
    // The index of the lowest set bit: a mask of 8 gives layer 3.
    object().setLayerOfTree(std::countr_zero(desiredmask));
    if (!myAudioSource->isPlaying()) myAudioSource->play(dice().pick(shellsounds), 1);
}

} // namespace redoubt
