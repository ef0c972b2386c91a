/*
 * Keeps the state that an animal's movement, attacks and damage share. setInitials fills in the
 * tuning, from which readKind derives the ids, the behaviour and both canFollow flags. After a
 * change to refModelMeta, readKind must therefore run again.
 */
#pragma once

#include <vector>

#include "foundation/catalogue/model_meta.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

/// An animal's tuning and kind, and what it is doing now.
class CommonAnimalModel : public Component {
public:
    enum class State { idle, walking, running, attacking, eating, followingAnimal, dead };
    // The order matters: readKind casts behaviourId - 1 to this type.
    enum class Behaviour { simple, attackOnPlayer, bothAttacking, attackOnAnimalsOnly };

    /// The `animalID` that achievements and daily tasks count.
    static constexpr int huntedSpecies = 3;

    AnimalModelMeta refModelMeta;
    float health = 100;
    std::vector<SoundClip> deadClips, hitSound, attackSound, idleSound;
    int animalID = 1;
    int typeId = 1;
    int behaviourId = 1;
    int pathIndex = -1;
    Vec3 startingPos;
    Vec3 DestinationPos;
    // Both defaults stand until readKind meets a known behaviour.
    bool canFollowPlayer = true;
    bool canFollowAnimal = false;
    State animalState = State::idle;
    Behaviour animalBehaviour = Behaviour::simple;

    void setInitials(const AnimalModelMeta& meta, Vec3 destination, int pathIndexRef);

    bool isPredator() const { return typeId == 1; }
    bool hasDied() const { return animalState == State::dead; }

protected:
    void readKind();
    bool hasKnownBehaviour() const { return behaviourId >= 1 && behaviourId <= 4; }
};

} // namespace redoubt
