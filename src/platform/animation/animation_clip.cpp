/*
 * Gives out light handles to clips that models own, and keeps the events added to them in a
 * separate table for the run. A handle holds just a pointer to its `ClipData`, so copies are cheap
 * but depend on the model staying in place. `AnimationSet` makes such handles by name, after
 * applying its replacements.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/assets/model_asset.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/scene/per_run.h"

namespace redoubt {
namespace {

// Keyed by the clip's address, so that all handles to one clip share its events.
PerRun<std::map<const ClipData*, std::vector<ClipEvent>>> eventsOfClips;

} // namespace

AnimationClip::AnimationClip(std::string_view model, std::string_view name) : AnimationClip(loadModel(model), name) {}

AnimationClip::AnimationClip(const ModelAsset& model, std::string_view name) {
    const auto found = std::ranges::find(model.clips, name, &ClipData::name);
    if (found == model.clips.end()) throw FatalError(format("The model {} has no clip \"{}\"", model.name, name));
    data_ = &*found;
}

const ClipData& AnimationClip::data() const {
    // Stands in for the empty clip, so `name` and `length` need no check of their own.
    static const ClipData nothing;
    return data_ ? *data_ : nothing;
}

const std::string& AnimationClip::name() const {
    return data().name;
}

float AnimationClip::length() const {
    return data().length;
}

void AnimationClip::addEvent(float time, std::string message) const {
    std::vector<ClipEvent>& events = eventsOfClips()[data_];
    ClipEvent event{time, std::move(message)};
    if (std::ranges::find(events, event) != events.end()) return;
    // Keeps the list sorted by time, with equal times in the order added: a new 0.5 goes between
    // an old 0.5 and 0.9.
    events.insert(std::ranges::upper_bound(events, time, {}, &ClipEvent::time), std::move(event));
}

const std::vector<ClipEvent>& AnimationClip::events() const {
    return eventsOfClips()[data_];
}

AnimationSet::AnimationSet(std::string_view model, Replacements replacements)
    : AnimationSet(loadModel(model), std::move(replacements)) {}

AnimationSet::AnimationSet(const ModelAsset& model, Replacements replacements)
    : model_(&model), replacements_(std::move(replacements)) {}

AnimationClip AnimationSet::clip(std::string_view name) const {
    const auto replacement = replacements_.find(name);
    // Replacement is a single step: with A to B and B to C, asking for A gives B.
    return {*model_, replacement == replacements_.end() ? name : replacement->second};
}

} // namespace redoubt
