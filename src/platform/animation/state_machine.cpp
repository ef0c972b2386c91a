/*
 * Builds the description that an `Animator` plays. The operators and the functions in `when` wrap
 * tests in closures that own their parameter names and read the animator only when they are
 * called. The builder calls return the state they change, so that they chain, and the deque keeps
 * those references good while more states are added.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt {

Condition operator&&(Condition a, Condition b) {
    return {[a = std::move(a), b = std::move(b)](const Animator& animator, float passes) {
        return a.holds(animator, passes) && b.holds(animator, passes);
    }};
}

Condition operator||(Condition a, Condition b) {
    return {[a = std::move(a), b = std::move(b)](const Animator& animator, float passes) {
        return a.holds(animator, passes) || b.holds(animator, passes);
    }};
}

Condition operator!(Condition a) {
    return {[a = std::move(a)](const Animator& animator, float passes) { return !a.holds(animator, passes); }};
}

Condition when::set(std::string parameter) {
    return {
        [parameter = std::move(parameter)](const Animator& animator, float) { return animator.getBool(parameter); }};
}

Condition when::above(std::string parameter, float value) {
    return {[parameter = std::move(parameter), value](const Animator& animator, float) {
        return animator.getFloat(parameter) > value;
    }};
}

Condition when::equals(std::string parameter, int value) {
    return {[parameter = std::move(parameter), value](const Animator& animator, float) {
        return animator.getInteger(parameter) == value;
    }};
}

// `passes` counts in whole clips, so a share of 0.5 holds from the middle of the first pass on.
Condition when::played(float share) {
    return {[=](const Animator&, float passes) { return passes >= share; }};
}

using State = StateMachine::State;

// The target is kept as a name and not looked up here, so it may be a state that is added later.
State& State::to(std::string target, Condition condition, float blendSeconds) {
    exits.push_back({std::move(target), std::move(condition), blendSeconds});
    return *this;
}

// The entry is stored with the state it leads to, under the name that the state has at this call.
State& State::fromAny(Condition condition, float blendSeconds) {
    entries.push_back({name, std::move(condition), blendSeconds});
    return *this;
}

State& State::paced(std::string parameter, float natural) {
    paceParameter = std::move(parameter);
    naturalPace = natural;
    return *this;
}

State& State::onEntry(std::function<void(Animator&)> hook) {
    entryHooks.push_back(std::move(hook));
    return *this;
}

State& State::forGood() {
    isFinal = true;
    return *this;
}

State& StateMachine::loop(std::string name) {
    // The name is copied before it is moved, since initialisers in braces run in order and `name`
    // comes before `clip`.
    return states_.emplace_back(State{.name = name, .clip = std::move(name), .layer = layer_, .loops = true});
}

State& StateMachine::once(std::string name) {
    return states_.emplace_back(State{.name = name, .clip = std::move(name), .layer = layer_});
}

State& StateMachine::empty(std::string name) {
    return states_.emplace_back(State{.name = std::move(name), .layer = layer_});
}

// Searches all layers in the order of adding, so of two states with one name the earlier is found.
const State& StateMachine::state(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw FatalError(format("A state machine has no state \"{}\"", name));
    return *found;
}

} // namespace redoubt
