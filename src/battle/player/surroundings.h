#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

// What the walker can climb, open and knock about.

namespace redoubt {

class AudioSource;

/// On a ladder's trigger: hands the walker within it the line to climb. It is climbed facing its back.
class Ladder final : public Component {
public:
    Ref<SceneObject> ladderTop, ladderBottom;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// On a doorway's trigger: the walker within it slides the leaf open and shut with "Action".
class door1 final : public Component {
public:
    Ref<SceneObject> door;
    Ref<AudioSource> myAudioSource, myAudioSource2;
    SoundClip moveSound, actionsound;
    bool canOpen = true;
    float speed = 2;
    Vec3 moveposition; ///< From shut to open.
    bool opendoor = false;

    /// Whether "Action" would move it now.
    bool isAtHand() const { return visitor_ && canOpen; }

private:
    void onFirstFrame() override { startposition = door->localPosition(); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Vec3 startposition;
    Ref<Collider> visitor_;
};

/// Lets the walker shove loose things out of its way.
class pushbodies final : public Component {
public:
    float pushPower = 2;

private:
    void onCharacterHit(const CharacterHit& hit) override;
};

/// The knocks of a loose thing, from the source on its object.
class footsounds final : public Component {
public:
    std::vector<SoundClip> Sounds;

private:
    void onContact(const Contact&) override;
};

} // namespace redoubt
