#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

/// An ejected case. It starts on the weapon's layer, and joins the world when it first lands.
class shell final : public Component {
public:
    float waitTime = 2;
    Ref<AudioSource> myAudioSource;
    std::vector<SoundClip> shellsounds;
    LayerMask desiredmask = 1; ///< It moves to the lowest of these layers.

private:
    void onFirstFrame() override;
    void onContact(const Contact& contact) override;
};

} // namespace redoubt
