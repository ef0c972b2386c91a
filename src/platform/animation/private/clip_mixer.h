#pragma once

#include <deque>

#include "platform/animation/clip_state.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace redoubt {

class SceneObject;

/// Runs the clips of one object, blends them into a pose for the nodes below it, and sends their events.
class ClipMixer {
public:
    struct Playback : ClipState {
        bool playing = false;
        bool ended = false;
        float weight = 0;
        /// Weight gained per second; negative while it fades out.
        float fadeRate = 0;
        double advancedAt = 0;
        /// For each of the clip's tracks, its place in `nodes_`. Filled when the clip first plays.
        std::vector<int> nodeOfTrack;
    };

    explicit ClipMixer(SceneObject& root) : root_(root) {}

    Playback& add(std::string_view name, const AnimationClip& clip);
    Playback* find(std::string_view name);
    Playback& get(std::string_view name);

    /// Fades the clip in, and the rest of its layer out.
    void start(Playback& playback, float fadeSeconds);
    void stop(Playback& playback);
    void stopAll();
    void stopLayer(int layer);
    bool isBusy() const { return !playing_.empty(); }
    bool isBusy(int layer) const;

    /// Moves every clip on by the game time since it was started or last moved.
    void advance();
    /// Lets the time since the last advance go by unplayed.
    void skipAhead();

private:
    /// One property of a node: the blend of the layers so far, and the weighted sum of the layer in hand.
    template <class Value>
    struct Channel {
        Value rest, value, sum;
        float weight = 0;
        bool animated = false;

        void add(Value sample, float share);
        void closeLayer();
    };

    struct Node {
        std::string name;
        Ref<SceneObject> object;
        Channel<Vec3> position, scale;
        Channel<Quat> rotation;
    };

    int nodeNamed(const std::string& name);
    void move(Playback& playback, std::vector<std::string>& messages);
    void sample(const Playback& playback);
    void pose();

    SceneObject& root_;
    std::deque<Playback> playbacks_;
    std::vector<Playback*> playing_;
    std::vector<Node> nodes_;
};

} // namespace redoubt
