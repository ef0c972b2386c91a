/*
 * Drives a `ClipMixer` from a shared state machine, with one current state per layer. Game code
 * sets parameters and triggers at any time, and `advance` reads them: it takes at most one
 * transition per layer, sets clip speeds, clears the triggers and then moves the mixer. `enter`
 * changes a layer's state and `play` its clip. Nothing plays until the first frame has entered the
 * initial states.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/private/advancer.h"
#include "platform/animation/private/clip_mixer.h"

namespace redoubt {

Animator::Animator(std::shared_ptr<const StateMachine> machine, const AnimationSet& clips)
    : machine_(std::move(machine)), mixer_(std::make_unique<ClipMixer>(object())) {
    perRun<Advancer<Animator, Phase::stateMachines>>();
    for (const StateMachine::State& state : machine_->states()) {
        // A layer is made by the first state that names it, which also becomes its initial state.
        // Layers must therefore first appear in the order 0, 1, 2; a state with entries that skips
        // ahead makes `at` throw.
        if (state.layer == std::ssize(layers_)) layers_.push_back({&state});
        // These pointers lead into the machine, which `machine_` keeps alive.
        for (const auto& entry : state.entries) layers_.at(state.layer).fromAny.push_back(&entry);
    }
    setAnimationSet(clips);
}

Animator::Animator(StateMachine machine, const AnimationSet& clips)
    : Animator(std::make_shared<const StateMachine>(std::move(machine)), clips) {}

Animator::~Animator() = default;

void Animator::setAnimationSet(const AnimationSet& clips) {
    for (const StateMachine::State& state : machine_->states()) {
        ClipState& added = mixer_->add(state.name, state.clip.empty() ? AnimationClip() : clips.clip(state.clip));
        added.layer = state.layer;
        added.wrap = state.loops ? Wrap::loop : Wrap::hold;
    }
    for (Layer& layer : layers_)
        if (layer.clip) play(layer, 0);
}

void Animator::setFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
    if (known != parameters_.end())
        known->second = value;
    else
        parameters_.emplace_back(name, value);
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float step) {
    // With a `dampTime` of 0.3 and a `step` of 0.1 the value goes a quarter of the way: from 0
    // toward 8 it reaches 2. Without damping it arrives at once.
    setFloat(name, lerp(getFloat(name), value, dampTime > 0 ? step / (dampTime + step) : 1));
}

void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
    triggers_.emplace_back(name);
}

float Animator::getFloat(std::string_view name) const {
    const auto known = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
    return known == parameters_.end() ? 0 : known->second;
}

void Animator::onActivate() {
    mixer_->skipAhead();
}

// Not before, so that everything that comes alive with it finds the nodes at rest.
void Animator::onFirstFrame() {
    for (const Layer& layer : layers_) enter(*layer.state, 0);
}

void Animator::advance() {
    // While time stands still this returns before the triggers are cleared, so one set during a
    // pause still counts afterwards.
    if (frameTime() <= 0 || !layers_.front().clip) return;
    for (Layer& layer : layers_) {
        // Comes before the pace is set, so that a state entered now gets its speed in the same
        // step.
        if (const auto* due = dueTransition(layer)) enter(machine_->state(due->target), due->blendSeconds);
        const StateMachine::State& state = *layer.state;
        if (!state.paceParameter.empty())
            layer.clip->speed = std::abs(getFloat(state.paceParameter)) / state.naturalPace;
    }
    // Cleared only after every layer has looked, so one trigger can move several layers.
    for (const std::string& trigger : triggers_) setBool(trigger, false);
    triggers_.clear();
    mixer_->advance();
}

const StateMachine::Transition* Animator::dueTransition(const Layer& layer) const {
    if (layer.state->isFinal) return nullptr;
    const float length = layer.clip->clip.length();
    // At 3 seconds into a 2-second clip this is about 1.5. A clip without length counts as played
    // through once, so a state without one is not stuck waiting for its end.
    const float passes = length > 0 ? static_cast<float>((layer.clip->time + timeTolerance) / length) : 1;
    // Transitions from any state go before the state's own exits, and within each list the first
    // that holds wins.
    for (const StateMachine::Transition* entry : layer.fromAny)
        if (entry->condition.holds(*this, passes)) return entry;
    for (const StateMachine::Transition& exit : layer.state->exits)
        if (exit.condition.holds(*this, passes)) return &exit;
    return nullptr;
}

void Animator::enter(const StateMachine::State& state, float blendSeconds) {
    Layer& layer = layers_[state.layer];
    layer.state = &state;
    play(layer, blendSeconds);
    // Hooks run last, so they see the new state and its clip already in place.
    for (const auto& hook : state.entryHooks) hook(*this);
}

void Animator::play(Layer& layer, float blendSeconds) {
    ClipMixer::Playback& playback = mixer_->get(layer.state->name);
    // A loop that is still fading out is taken up where it is, which spares it a jump.
    if (!layer.state->loops) playback.time = 0;
    layer.clip = &playback;
    mixer_->start(playback, blendSeconds);
}

} // namespace redoubt
