#pragma once

namespace redoubt {

/// The places in a frame at which the platform's systems run, in order.
enum class Phase {
    input,
    widgets,
    // The clock moves.
    physics, ///< Once for each physics step, after the step hooks.
    afterPhysics,
    clips,
    stateMachines,
    paths,
    agents,
    tweens,
    particles,
    playback, ///< Sounds and videos advance; requests are polled.
    // Delayed calls and waits, then the per-frame hooks.
    late, ///< Everything has moved: listeners, trails and layout follow.
    // Destruction, then scene loads.
    save, ///< Also runs once more when the runtime ends.
};

/// Work that the runtime does at one place in every frame, for as long as this exists. Reach one through
/// `perRun<T>()`, which makes it on first use; a facility that needs two phases has two of these.
class System {
public:
    explicit System(Phase phase);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void update() = 0;

private:
    Phase phase_;
};

} // namespace redoubt
