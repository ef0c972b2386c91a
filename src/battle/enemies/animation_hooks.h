#pragma once

#include <optional>

#include "platform/animation/animation_clip.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace redoubt {

class Animator;
class AudioSource;

/// The messages that one clip is to send.
struct AnimationEventData {
    struct EventData {
        float eventTime = 0;
        std::string functionName;
    };

    AnimationClip motionClip;
    std::vector<EventData> events;
};

/// Adds events to clips. Clips are shared, so the first body of a kind does it for all of them.
class AnimationPrepare final : public Component {
public:
    std::vector<AnimationEventData> animationEvents;

private:
    void onFirstFrame() override;
};

/// Answers the "FootStep" events of walking and running clips.
class AnimationEventReceiver final : public Component {
public:
    Ref<AudioSource> footStepsSoundSource;
    std::vector<SoundClip> footStepsClips;

    void FootStep();

private:
    void onMessage(const Message& message) override;
};

/// A state's entry hook: sets "IdleAnimId" to 0 or 1, to choose between two ways of standing about.
struct RandomStateAnimationBehaviour {
    void operator()(Animator& animator) const;
};

/// Tells an animator how fast its object really moves, so that feet keep pace with the ground whatever moves it:
/// "Speed" in metres a second, and "Drift", from -1 when it moves to its left to 1 when it moves to its right.
class Pace final : public Component {
    void onActivate() override { last_.reset(); }
    void onFrame() override;

    std::optional<Vec3> last_;
};

} // namespace redoubt
