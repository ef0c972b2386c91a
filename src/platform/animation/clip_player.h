#pragma once

#include <memory>
#include <optional>

#include "platform/animation/clip_state.h"
#include "platform/scene/component.h"

namespace redoubt {

class ClipMixer;

/// Plays named clips on the nodes below its object. While any clip plays, a node that an earlier clip has moved
/// and none moves now goes back to its rest. Switching the object off stops everything.
class ClipPlayer final : public Component {
public:
    /// A clip's name in this player, given as text or by the clip.
    struct Name {
        Name(const char* name) : text(name) {}
        Name(const std::string& name) : text(name) {}
        Name(const AnimationClip& clip) : text(clip.name()) {}

        std::string_view text;
    };

    static constexpr float usualFade = 0.3f;

    ClipPlayer();
    /// With every clip of a model, each under its own name. The first is the default clip.
    explicit ClipPlayer(std::string_view model);
    ~ClipPlayer() override;

    AnimationClip defaultClip;
    /// Whether the default clip starts on each activation.
    bool playAutomatically = false;

    /// Adds a clip under its own name or another, in place of any of that name.
    ClipState& add(const AnimationClip& clip, std::string_view name = {});
    bool has(Name name) const;
    /// For setting a clip's speed, layer or wrap. Here, and in the calls that start a clip, an unknown name throws.
    ClipState& state(Name name);

    /// Starts a clip and stops the others of its layer. One that is playing already goes on from where it is.
    void play(Name name);
    void play() { play(defaultClip); }
    /// The same, blending over from the others.
    void crossFade(Name name, float seconds = usualFade);
    /// Cross-fades once the clips of its layer have ended. Starting or stopping a clip meanwhile calls it off.
    void crossFadeQueued(Name name, float seconds = usualFade);
    /// Stops and rewinds; the nodes stay as they are.
    void stop(Name name);
    void stop();
    void stopLayer(int layer);

    bool isPlaying(Name name) const;
    bool isPlaying() const;

    /// For the platform: brings the clips up to the present.
    void advance();

private:
    struct Queued {
        std::string name;
        float fade;
    };

    void onActivate() override;
    void onDeactivate() override { stop(); }

    std::unique_ptr<ClipMixer> mixer_;
    std::optional<Queued> queued_;
};

} // namespace redoubt
