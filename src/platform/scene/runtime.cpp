/*
 * Builds the one current run and drives it frame by frame. The free accessors, `PerRun` slots and
 * systems reach the run through `current`, which is set at the end of the constructor and cleared
 * at the end of the destructor. A step takes input, physics, the other systems, delayed calls,
 * hooks, destruction, scene requests and saving in a fixed order.
 */
#include "platform/scene/runtime.h"

#include "platform/core/log.h"
#include "platform/scene/private/clock_state.h"
#include "platform/scene/private/scheduler.h"
#include "platform/scene/private/world.h"
#include "platform/scene/scenes.h"

namespace redoubt {
namespace {

Runtime* current = nullptr;

} // namespace

bool isRuntimeRunning() {
    return current != nullptr;
}

Runtime& runtime() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

Clock& gameClock() {
    return *runtime().clock_;
}
Random& dice() {
    return runtime().dice_;
}
Scenes& scenes() {
    return *runtime().scenes_;
}
Scheduler& scheduler() {
    return *runtime().scheduler_;
}
Screen& screen() {
    return runtime().screen_;
}
World& world() {
    return *runtime().world_;
}

void PerRunSlot::fill(std::shared_ptr<void> value) {
    auto& values = runtime().perRunValues_;
    value_ = value.get();
    values.emplace_back(this, std::move(value));
}

System::System(Phase phase) : phase_(phase) {
    runtime().systems_[static_cast<int>(phase)].push_back(this);
}

System::~System() {
    // Found without `runtime()`, which throws: a destructor must not.
    if (current) std::erase(current->systems_[static_cast<int>(phase_)], this);
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      screen_{options_.screenSize},
      dice_(options_.seed),
      clock_(std::make_unique<Clock>()),
      scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>()),
      scenes_(std::make_unique<Scenes>()) {
    // The members are built by now, so their constructors could not yet reach this run through
    // `runtime()`.
    if (current) throw std::logic_error("a runtime is running already");
    current = this;
}

Runtime::~Runtime() {
    try {
        scenes_->closeEverything();
        run(Phase::save);
    } catch (const std::exception& failure) {
        logError("While closing the game: {}", failure.what());
    }
    // Newest first, as a value may use those that it was made with.
    while (!perRunValues_.empty()) {
        auto [slot, value] = std::move(perRunValues_.back());
        perRunValues_.pop_back();
        value.reset();
        slot->value_ = nullptr;
    }
    current = nullptr;
}

void Runtime::step(float realSeconds) {
    clock_->beginFrame(realSeconds);
    run(Phase::input);
    run(Phase::widgets);

    clock_->advance();
    stepPhysics();
    for (const Phase phase : {Phase::afterPhysics, Phase::clips, Phase::stateMachines, Phase::paths, Phase::agents,
                              Phase::tweens, Phase::particles, Phase::playback})
        run(phase);

    world_->runFirstFrames();
    scheduler_->runDue();
    // Again, because a call or routine that just ran may have added components, which need their
    // first frame before their frame hook.
    world_->runFirstFrames();
    world_->runFrameHooks();
    run(Phase::late);
    world_->runGuiHooks();

    world_->destroyDoomed();
    scenes_->runRequests();
    world_->freeBuried();
    run(Phase::save);
}

void Runtime::run(Phase phase) {
    // A scene that has just been loaded has its first frame in the next one.
    if (phase != Phase::save) world_->runFirstFrames();
    const auto& systems = systems_[static_cast<int>(phase)];
    // By position, because one system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->update();
}

void Runtime::stepPhysics() {
    // Leftover time carries over. If `stepTime` were 0.02 and the tolerance tiny, a game time of
    // 0.05 would run two steps and leave 0.01 for later frames.
    while (clock_->steppedTime + stepTime <= clock_->gameTime + timeTolerance) {
        clock_->steppedTime += stepTime;
        world_->runFirstFrames();
        world_->runStepHooks();
        run(Phase::physics);
    }
}

} // namespace redoubt
