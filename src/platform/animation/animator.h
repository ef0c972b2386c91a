#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/clip_state.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/component.h"

namespace redoubt {

class ClipMixer;

/// Runs a state machine, which plays clips on the nodes below its object. Disabled, it leaves them as they are.
class Animator final : public Component {
public:
    /// Many animators may share one machine.
    Animator(std::shared_ptr<const StateMachine> machine, const AnimationSet& clips);
    Animator(StateMachine machine, const AnimationSet& clips);
    ~Animator() override;

    /// Swaps the clips, and starts each layer's present state afresh.
    void setAnimationSet(const AnimationSet& clips);

    // Parameters need no declaring; one that was never set reads as 0.
    void setBool(std::string_view name, bool value) { setFloat(name, value); }
    void setInteger(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value);
    /// Eases toward the value, most of the way in `dampTime`, as if `step` seconds had passed.
    void setFloat(std::string_view name, float value, float dampTime, float step);
    /// True until the machine has next looked at its transitions, whether or not one takes it up.
    void setTrigger(std::string_view name);
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    int getInteger(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    float getFloat(std::string_view name) const;

    /// The state that the layer is in, or is blending to.
    const std::string& stateName(int layer = 0) const { return layers_.at(layer).state->name; }

    /// For the platform: takes the transitions that hold and brings the clips up to the present.
    void advance();

private:
    struct Layer {
        const StateMachine::State* state;
        ClipState* clip = nullptr;
        std::vector<const StateMachine::Transition*> fromAny;
    };

    void onActivate() override;
    void onFirstFrame() override;

    const StateMachine::Transition* dueTransition(const Layer& layer) const;
    void enter(const StateMachine::State& state, float blendSeconds);
    void play(Layer& layer, float blendSeconds);

    std::shared_ptr<const StateMachine> machine_;
    std::unique_ptr<ClipMixer> mixer_;
    std::vector<Layer> layers_;
    /// Few, and read many times a frame: a list is quicker to search than a tree.
    std::vector<std::pair<std::string, float>> parameters_;
    std::vector<std::string> triggers_;
};

} // namespace redoubt
