#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

/// Makes a copy of `projectile` at `hand`, and pushes it forward and a little up for one step.
void throwFrom(const SceneObject& hand, const Template& projectile, float throwforce);

/// The arm that a weapon is lowered for. It answers "throwstuff" by throwing one of the inventory's grenades.
class throwgrenade final : public Component {
public:
    float throwforce = 200;
    float ejectdelay = 1; ///< Shorter than the clip "throwAnim", which the thrower is hidden after.
    Template projectile;
    SoundClip throwSound;
    Ref<AudioSource> myAudioSource;

    void throwstuff();

private:
    void onMessage(const Message& message) override { message.answer("throwstuff", *this, &throwgrenade::throwstuff); }
    Routine throwprojectile(float waitTime);
};

} // namespace redoubt
