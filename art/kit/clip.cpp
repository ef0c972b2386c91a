/*
 * Builds clips track by track and reads the value of a track at any moment. The three channel
 * methods share one helper, which rejects empty or unsorted keys, and valueAt depends on that
 * check: it searches the keys by time and reads one even when the time lies before them all.
 */
#include "kit/clip.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

/// A later track for the same part and channel replaces the earlier, so that a clip can start from a common pose.
Clip& setTrack(Clip& clip, const std::string& part, Clip::Channel channel, Keys keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        throw std::invalid_argument("clip " + clip.name + ": the keys of " + part + " are missing or out of order");
    std::erase_if(clip.tracks,
                  [&](const Clip::Track& track) { return track.part == part && track.channel == channel; });
    clip.tracks.push_back({part, channel, std::move(keys)});
    return clip;
}

} // namespace

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::smooth: return smoothStep(0, 1, t);
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left;
        // Passes 1 on the way and comes back to it: t = 0.6 gives 1 - 0.16 * (1.08 - 1.7), about
        // 1.1.
        case Ease::overshoot: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::step: return t < 1 ? 0 : 1;
    }
    return t;
}

Vec3 valueAt(const Keys& keys, float time) {
    // Finds the first key later than `time`. Of two keys at one moment the second therefore wins,
    // and the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Clip& Clip::move(const std::string& part, Keys keys) {
    return setTrack(*this, part, Channel::move, std::move(keys));
}
Clip& Clip::turn(const std::string& part, Keys keys) {
    return setTrack(*this, part, Channel::turn, std::move(keys));
}
Clip& Clip::scale(const std::string& part, Keys keys) {
    return setTrack(*this, part, Channel::scale, std::move(keys));
}

} // namespace art
