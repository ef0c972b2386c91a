/*
 * Plays clips by name through a `ClipMixer`, with room for one clip waiting its turn. Requests
 * start clips in the mixer at once or fill `queued_`, and `advance` moves the mixer and then
 * starts the waiting clip when its layer is free.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/private/advancer.h"
#include "platform/animation/private/clip_mixer.h"
#include "platform/assets/model_asset.h"

namespace redoubt {

ClipPlayer::ClipPlayer() : mixer_(std::make_unique<ClipMixer>(object())) {
    perRun<Advancer<ClipPlayer, Phase::clips>>();
}

ClipPlayer::ClipPlayer(std::string_view model) : ClipPlayer() {
    const ModelAsset& asset = loadModel(model);
    for (const ClipData& clip : asset.clips) add({asset, clip.name});
    // The model's first clip becomes the default, which `onActivate` plays if `playAutomatically`
    // is set.
    if (!asset.clips.empty()) defaultClip = {asset, asset.clips.front().name};
}

ClipPlayer::~ClipPlayer() = default;

ClipState& ClipPlayer::add(const AnimationClip& clip, std::string_view name) {
    return mixer_->add(name.empty() ? clip.name() : name, clip);
}

bool ClipPlayer::has(Name name) const {
    return mixer_->find(name.text) != nullptr;
}

ClipState& ClipPlayer::state(Name name) {
    return mixer_->get(name.text);
}

void ClipPlayer::play(Name name) {
    crossFade(name, 0);
}

void ClipPlayer::crossFade(Name name, float seconds) {
    mixer_->start(mixer_->get(name.text), seconds);
    // Dropped only after the start, because `advance` passes the queued clip's own name in here.
    queued_.reset();
}

void ClipPlayer::crossFadeQueued(Name name, float seconds) {
    // Waits only for the layer of the named clip. A second call while it is busy replaces the clip
    // that was waiting.
    if (mixer_->isBusy(state(name).layer))
        queued_ = {std::string(name.text), seconds};
    else
        crossFade(name, seconds);
}

void ClipPlayer::stop(Name name) {
    // Stopping a clip that is not playing leaves the waiting one alone.
    if (!isPlaying(name)) return;
    mixer_->stop(mixer_->get(name.text));
    queued_.reset();
}

void ClipPlayer::stop() {
    mixer_->stopAll();
    queued_.reset();
}

void ClipPlayer::stopLayer(int layer) {
    // Unlike `stop`, this keeps the waiting clip, which can then start once its layer is free.
    mixer_->stopLayer(layer);
}

bool ClipPlayer::isPlaying(Name name) const {
    const auto* playback = mixer_->find(name.text);
    return playback && playback->playing;
}

bool ClipPlayer::isPlaying() const {
    return mixer_->isBusy();
}

void ClipPlayer::advance() {
    mixer_->advance();
    // Checked after the mixer has moved, so a clip that ends in this step makes way at once.
    if (queued_ && !mixer_->isBusy(state(queued_->name).layer)) crossFade(queued_->name, queued_->fade);
}

void ClipPlayer::onActivate() {
    if (playAutomatically && defaultClip) play();
}

} // namespace redoubt
