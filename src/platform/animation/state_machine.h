#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace redoubt {

class Animator;

/// A test of an animator's parameters, and of how many times the present state has played through its clip.
/// Those in `when` combine with `&&`, `||` and `!`.
struct Condition {
    std::function<bool(const Animator&, float passes)> holds;
};

Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);
Condition operator!(Condition a);

namespace when {

/// A true-or-false parameter is true, or a trigger has just been fired.
Condition set(std::string parameter);
Condition above(std::string parameter, float value);
Condition equals(std::string parameter, int value);
/// The state has played this share of its clip.
Condition played(float share = 1);

} // namespace when

/// Describes what an `Animator` plays. The first state of each layer is where that layer begins.
///
///     StateMachine machine;
///     machine.loop("idle").to("walk", when::set("Walk"));
///     machine.loop("walk").paced("Speed", 1.3f).to("idle", !when::set("Walk"));
///     machine.once("die").fromAny(when::set("Die"));
class StateMachine {
public:
    static constexpr float usualBlend = 0.2f;

    struct Transition {
        std::string target;
        Condition condition;
        float blendSeconds;
    };

    struct State {
        /// Also the name of its clip in the animation set, unless `clip` is changed.
        std::string name, clip;
        int layer = 0;
        bool loops = false;
        bool isFinal = false;
        std::string paceParameter;
        float naturalPace = 1;
        std::vector<Transition> exits, entries;
        std::vector<std::function<void(Animator&)>> entryHooks;

        /// Of the transitions that hold, the first is taken; it may cut a blend short.
        State& to(std::string target, Condition condition, float blendSeconds = usualBlend);
        /// A way in from every state of the layer, this one included. It goes before their own transitions.
        State& fromAny(Condition condition, float blendSeconds = usualBlend);
        /// Plays at the parameter's size over `natural`, so that feet keep pace with the ground.
        State& paced(std::string parameter, float natural);
        State& onEntry(std::function<void(Animator&)> hook);
        /// Nothing leads out of it, not even `fromAny`.
        State& forGood();
    };

    State& loop(std::string name);
    /// A state that holds its last pose.
    State& once(std::string name);
    /// A state with no clip, which lets the layers below show.
    State& empty(std::string name);
    /// The states added from now on play over the earlier ones, in the nodes that their clips move.
    void beginLayer() { ++layer_; }

    const std::deque<State>& states() const { return states_; }
    /// An unknown name is fatal.
    const State& state(std::string_view name) const;

private:
    std::deque<State> states_;
    int layer_ = 0;
};

} // namespace redoubt
