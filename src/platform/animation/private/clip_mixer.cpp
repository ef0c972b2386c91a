/*
 * Turns the playing clips of one object into local transforms. An advance moves each clip's clock
 * and weight and gathers its events, poses the nodes, stops the clips that have ended, and sends
 * the events at the end. Posing goes from the lowest layer up: the clips of a layer add weighted
 * samples to each node's channels, and closing the layer lays their average over what the lower
 * layers gave. `playing_` points into `playbacks_`, a deque that only grows at its end, so the
 * pointers stay good.
 */
#include "platform/animation/private/clip_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/assets/model_asset.h"
#include "platform/core/format.h"
#include "platform/scene/scene_object.h"

namespace redoubt {
namespace {

// Lets the templates below treat vectors and rotations alike; a vector has just one form, so it is
// returned as it is.
Vec3 nearestTo(Vec3, Vec3 value) {
    return value;
}

/// A quaternion and its negative are the same turn, but only the nearer one blends the short way round.
Quat nearestTo(Quat other, Quat value) {
    return glm::dot(other, value) < 0 ? -value : value;
}

// Blends in a straight line between the keys around `time`, and holds the first or last value
// outside them. With keys at 1 and 3 seconds, a time of 1.5 gives a share of 0.25. There must be
// at least one key.
template <class Value>
Value valueAt(const ClipData::Keys<Value>& keys, float time) {
    // Finds the first key strictly later than `time`, so the two keys used below never share a
    // time and the division is never by zero.
    const std::size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.times.size()) return keys.values.back();
    const float share = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
    const Value& from = keys.values[next - 1];
    return from * (1 - share) + nearestTo(from, keys.values[next]) * share;
}

/// Collects the events that lie after `from` and up to `to`.
void collectEvents(const ClipState& state, double from, double to, std::vector<std::string>& messages) {
    const std::vector<ClipEvent>& events = state.clip.events();
    if (events.empty() || to <= from) return;
    const double length = state.clip.length();
    const bool loops = state.wrap == Wrap::loop && length > 0;
    // Both ends are shifted alike, so an event on the seam between two advances is sent by just
    // one of them. From 0 the window opens at -1, to let in events at time 0.
    const double after = from > 0 ? from + timeTolerance : -1, until = to + timeTolerance;
    // Begins with the pass that `from` lies in. A loop of 2 seconds moved from 3.5 to 4.5 tries
    // the passes at 2 and 4: an event at 1.75 is met at 3.75, and one at 0.25 at 4.25.
    for (double pass = loops ? std::floor(from / length) * length : 0; pass <= until; pass += length) {
        for (const ClipEvent& event : events)
            if (pass + event.time > after && pass + event.time <= until) messages.push_back(event.message);
        // Also needed for a clip of no length, where `pass` would never grow.
        if (!loops) break;
    }
}

} // namespace

// The first sample of a layer overwrites what the last layer left in `sum`. `animated` is never
// cleared, so a node that no clip moves any longer is still written, with its rest.
template <class Value>
void ClipMixer::Channel<Value>::add(Value sample, float share) {
    sum = weight > 0 ? sum + nearestTo(sum, sample) * share : sample * share;
    weight += share;
    animated = true;
}

template <class Value>
void ClipMixer::Channel<Value>::closeLayer() {
    if (weight <= 0) return;
    if (weight < 1) add(value, 1 - weight);
    value = sum / weight;
    weight = 0;
}

// A playback that exists is reused, so its layer, speed and wrap carry over to the new clip. Its
// track table belongs to the old clip and is emptied for `start` to fill again.
ClipMixer::Playback& ClipMixer::add(std::string_view name, const AnimationClip& clip) {
    Playback* playback = find(name);
    if (!playback) playback = &playbacks_.emplace_back();
    stop(*playback);
    playback->name = name;
    playback->clip = clip;
    playback->nodeOfTrack.clear();
    return *playback;
}

ClipMixer::Playback* ClipMixer::find(std::string_view name) {
    const auto found = std::ranges::find(playbacks_, name, &Playback::name);
    return found == playbacks_.end() ? nullptr : &*found;
}

ClipMixer::Playback& ClipMixer::get(std::string_view name) {
    if (Playback* playback = find(name)) return *playback;
    throw std::invalid_argument(format("{} has no clip \"{}\"", root_.name(), name));
}

// Without a fade the clip takes over its layer at once. With one, only the rates are set here and
// `move` shifts the weights later: 0.5 seconds gives rates of 2 and -2.
void ClipMixer::start(Playback& playback, float fadeSeconds) {
    if (!playback.playing) {
        if (playback.nodeOfTrack.empty())
            for (const auto& track : playback.clip.data().tracks) playback.nodeOfTrack.push_back(nodeNamed(track.node));
        playback.playing = true;
        // Otherwise the first advance would count the time before the start.
        playback.advancedAt = preciseNow();
        playing_.push_back(&playback);
    }
    // Goes through a copy, since `stop` erases from `playing_`.
    for (Playback* other : std::vector(playing_)) {
        if (other->layer != playback.layer) continue;
        if (fadeSeconds > 0)
            other->fadeRate = (other == &playback ? 1 : -1) / fadeSeconds;
        else if (other != &playback)
            stop(*other);
    }
    if (fadeSeconds > 0) return;
    playback.weight = 1;
    // Ends a fade that was under way; a negative rate would carry the weight back down and end the
    // clip.
    playback.fadeRate = 0;
    // At once, or a clip started from a hook would show the pose before it for a frame.
    pose();
}

void ClipMixer::stop(Playback& playback) {
    playback.playing = playback.ended = false;
    playback.time = playback.weight = 0;
    std::erase(playing_, &playback);
}

void ClipMixer::stopAll() {
    while (!playing_.empty()) stop(*playing_.back());
}

void ClipMixer::stopLayer(int layer) {
    for (Playback* playback : std::vector(playing_)) {
        if (playback->layer == layer) stop(*playback);
    }
}

bool ClipMixer::isBusy(int layer) const {
    return std::ranges::find(playing_, layer, &Playback::layer) != playing_.end();
}

void ClipMixer::skipAhead() {
    for (Playback* playback : playing_) playback->advancedAt = preciseNow();
}

void ClipMixer::advance() {
    if (playing_.empty()) return;
    std::vector<std::string> messages;
    for (Playback* playback : playing_) move(*playback, messages);
    pose();
    // Ended clips stay until the pose is done, so that their last moment is shown. Counting down
    // suits `stop`, whose erasing shifts only entries already looked at.
    for (std::size_t i = playing_.size(); i-- > 0;)
        if (playing_[i]->ended) stop(*playing_[i]);

    // Last, since a receiver may start or stop clips.
    for (const std::string& message : messages) root_.send(message);
}

// Clips that move the same node share one entry, and so blend in the same channels. A name that
// finds no object still gets an entry, to keep the track table complete, and `pose` passes over
// it.
int ClipMixer::nodeNamed(const std::string& name) {
    const auto known = std::ranges::find(nodes_, name, &Node::name);
    if (known != nodes_.end()) return static_cast<int>(known - nodes_.begin());

    Node& node = nodes_.emplace_back(Node{name, root_.findChild(name)});
    // The transform that the node has now becomes its rest and is not taken again.
    if (node.object) {
        node.position.rest = node.object->localPosition();
        node.rotation.rest = node.object->localRotation();
        node.scale.rest = node.object->localScale();
    }
    return static_cast<int>(nodes_.size()) - 1;
}

void ClipMixer::move(Playback& playback, std::vector<std::string>& messages) {
    const double elapsed = preciseNow() - playback.advancedAt, before = playback.time;
    playback.advancedAt = preciseNow();
    playback.time += elapsed * playback.speed;
    playback.weight = clamp01(playback.weight + playback.fadeRate * static_cast<float>(elapsed));

    const bool fadingOut = playback.fadeRate < 0;
    if (!fadingOut) collectEvents(playback, before, playback.time, messages);
    // Scaled by speed, the tolerance is measured in playing time. At speed 0 a clip is never over.
    const bool over = playback.speed > 0 && playback.time + timeTolerance * playback.speed >= playback.clip.length();
    playback.ended = (fadingOut && playback.weight <= 0) || (playback.wrap == Wrap::once && over);
}

void ClipMixer::sample(const Playback& playback) {
    const ClipData& clip = playback.clip.data();
    const bool loops = playback.wrap == Wrap::loop && clip.length > 0;
    // Past the end of a clip that does not loop, `valueAt` keeps giving the last key, which is how
    // a held pose lasts.
    const auto time = static_cast<float>(loops ? std::fmod(playback.time, clip.length) : playback.time);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipData::Track& track = clip.tracks[i];
        Node& node = nodes_[playback.nodeOfTrack[i]];
        if (!track.position.times.empty()) node.position.add(valueAt(track.position, time), playback.weight);
        if (!track.rotation.times.empty()) node.rotation.add(valueAt(track.rotation, time), playback.weight);
        if (!track.scale.times.empty()) node.scale.add(valueAt(track.scale, time), playback.weight);
    }
}

void ClipMixer::pose() {
    for (Node& node : nodes_) {
        node.position.value = node.position.rest;
        node.rotation.value = node.rotation.rest;
        node.scale.value = node.scale.rest;
    }

    // Layers can change while clips play, so the order is made anew. Clips of one layer must stand
    // side by side, because the layer is closed after its last one.
    std::ranges::sort(playing_, {}, &Playback::layer);
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        sample(*playing_[i]);
        if (i + 1 < playing_.size() && playing_[i + 1]->layer == playing_[i]->layer) continue;
        for (Node& node : nodes_) {
            node.position.closeLayer();
            node.rotation.closeLayer();
            node.scale.closeLayer();
        }
    }

    for (const Node& node : nodes_) {
        if (!node.object) continue;
        if (node.position.animated) node.object->setLocalPosition(node.position.value);
        // Weighted sums of quaternions lose their unit length, which is restored only here.
        if (node.rotation.animated) node.object->setLocalRotation(glm::normalize(node.rotation.value));
        if (node.scale.animated) node.object->setLocalScale(node.scale.value);
    }
}

} // namespace redoubt
