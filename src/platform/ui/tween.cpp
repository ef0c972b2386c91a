/*
 * Plays sequences of tweens from one system that is updated each frame. `playTweens` adds a run,
 * `update` advances it, and a run is dropped once it is finished or its owner is gone or inactive.
 * The functions in `tween` build steps that read their starting value when they begin.
 * `TweenPlayer` sits on top and keeps its own progress, so it can turn round halfway.
 */
#include "platform/ui/tween.h"

#include <list>
#include <optional>

#include "platform/scene/system.h"

namespace redoubt {
namespace {

class TweenSystem final : System {
public:
    struct Run {
        Ref<Component> owner;
        std::vector<Tween> sequence;
        TweenClock clock;
        size_t current = 0;
        // Seconds into the current tween, not into the whole sequence.
        double elapsed = 0;
        // An empty optional means not begun; an optional holding an empty function means begun
        // with nothing to apply, as in a pause.
        std::optional<Tween::Apply> apply; ///< Of the current tween, once that has begun.
    };

    TweenSystem() : System(Phase::tweens) {}

    // A list, because callbacks may add runs while `update` stands on one, and that must not move
    // the others in memory.
    std::list<Run> runs;

private:
    void update() override {
        // What a callback starts waits for the next frame.
        auto run = runs.begin();
        // The count is taken before the loop, so runs added by callbacks lie beyond it.
        for (size_t left = runs.size(); left > 0; --left, ++run) {
            if (isAlive(*run)) run->owner->guarded([&] { advance(*run); });
        }
        // Runs are erased only here, when no callback is under way.
        runs.remove_if([](const Run& run) { return !isAlive(run); });
    }

    static bool isAlive(const Run& run) {
        return run.owner && run.owner->object().isActive() && run.current < run.sequence.size();
    }

    static void advance(Run& run) {
        const float passed = run.clock == TweenClock::real ? realFrameTime() : frameTime();
        // With the clock at a standstill nothing begins, not even a tween of zero length.
        if (passed <= 0) return;
        run.elapsed += passed;
        // Asked again before each tween, since a callback may have stopped the run or hidden its
        // owner.
        while (isAlive(run)) {
            const Tween& tween = run.sequence[run.current];
            if (!run.apply) run.apply = tween.begin ? tween.begin() : nullptr;
            const bool arrived = run.elapsed + timeTolerance >= tween.seconds;
            // Arrival applies exactly 1, whatever the curve or the frame time. It also keeps a
            // tween of zero length away from the division.
            if (*run.apply) (*run.apply)(arrived ? 1 : eased(tween.ease, float(run.elapsed / tween.seconds)));
            if (!arrived) return;
            // The surplus goes to the next tween: 0.35 seconds into one of 0.3 leaves 0.05, so a
            // sequence does not lag by part of a frame at each step.
            run.elapsed -= tween.seconds;
            run.apply.reset();
            ++run.current;
            if (tween.done) tween.done();
        }
    }
};

/// Takes what `read` gives to `to` through `write`, for as long as the target exists.
template <class Target, class Value, class Read, class Write>
Tween change(Target& target, Value to, float seconds, Ease ease, Read read, Write write) {
    return {seconds, ease, [=, target = Ref<Target>(target)]() -> Tween::Apply {
                // A target that is gone by now turns the tween into a pause of the same length;
                // the sequence still goes on.
                if (!target) return nullptr;
                return [=, from = Value(read(*target))](float progress) {
                    if (target) write(*target, glm::mix(from, to, progress));
                };
            }};
}

Tween moveAlong(int axis, Widget& widget, float to, float seconds, Ease ease) {
    return change(
        widget, to, seconds, ease, [axis](Widget& w) { return w.position[axis]; },
        [axis](Widget& w, float value) { w.position[axis] = value; });
}

} // namespace

Tween Tween::then(std::function<void()> call) && {
    done = std::move(call);
    return std::move(*this);
}

Tween tween::move(Widget& widget, Vec2 to, float seconds, Ease ease) {
    return change(
        widget, to, seconds, ease, [](Widget& w) { return w.position; },
        [](Widget& w, Vec2 value) { w.position = value; });
}

Tween tween::moveX(Widget& widget, float to, float seconds, Ease ease) {
    return moveAlong(0, widget, to, seconds, ease);
}

Tween tween::moveY(Widget& widget, float to, float seconds, Ease ease) {
    return moveAlong(1, widget, to, seconds, ease);
}

Tween tween::scale(SceneObject& object, float to, float seconds, Ease ease) {
    return change(object, Vec3(to), seconds, ease, std::mem_fn(&SceneObject::localScale),
                  std::mem_fn(&SceneObject::setLocalScale));
}

Tween tween::fade(OpacityGroup& group, float to, float seconds, Ease ease) {
    return change(group, to, seconds, ease, std::mem_fn(&OpacityGroup::opacity),
                  std::mem_fn(&OpacityGroup::setOpacity));
}

Tween tween::fade(Graphic& graphic, float to, float seconds, Ease ease) {
    return change(
        graphic, to, seconds, ease, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float value) { g.color.a = clamp01(value); });
}

Tween tween::pause(float seconds) {
    return {seconds};
}

void playTweens(Component& owner, std::vector<Tween> sequence, TweenClock clock) {
    perRun<TweenSystem>().runs.push_back({owner, std::move(sequence), clock});
}

void stopTweens(const Component& owner) {
    for (auto& run : perRun<TweenSystem>().runs) {
        // Only lets go of the owner and leaves the erasing to `update`, so this may be called from
        // within a tween's callback. Tweens that have not begun never will.
        if (run.owner.get() == &owner) run.owner = {};
    }
}

void TweenPlayer::rewind() {
    stopTweens(*this);
    moveTo(0);
}

void TweenPlayer::playTo(float end) {
    // An earlier run would otherwise go on writing `progress_` against the new one.
    stopTweens(*this);
    moveTo(progress_);
    const auto begin = [this, from = progress_, end]() -> Tween::Apply {
        return [this, from, end](float share) { moveTo(lerp(from, end, share)); };
    };
    // The time shrinks with the way left: from 0.4 to 1 at 0.3 seconds takes 0.18. The tween is
    // linear because `moveTo` applies the ease; easing here as well would bend the curve twice.
    playTweens(*this, {Tween{seconds * std::abs(end - progress_), Ease::linear, begin}}, clock);
}

void TweenPlayer::moveTo(float progress) {
    // Stored before easing, so playing backward retraces the same curve.
    progress_ = progress;
    show(eased(ease, progress));
}

void PositionTween::show(float share) {
    object().get<Widget>()->position = glm::mix(from, to, share);
}

void ScaleTween::show(float share) {
    object().setLocalScale(Vec3(glm::mix(from, to, share)));
}

void RotationTween::show(float share) {
    // Sets the x and y angles to 0, so any tilt the object had is lost.
    object().setLocalAngles({0, 0, glm::mix(from, to, share)});
}

} // namespace redoubt
