/*
 * Moves a component through coming alive, activation, first frame and destruction, and ties its
 * calls and routines to that life. Changes of state go through followActivity, which compares the
 * flags with the object's activity and runs the hooks that are due. Hooks run inside guarded, so
 * an ordinary exception is logged and the transition goes on.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/private/scheduler.h"
#include "platform/scene/private/world.h"

namespace redoubt {

// Taking the pending object clears it, so a component constructed without a new one being set
// throws.
Component::Component() : object_(std::exchange(world().objectBeingAddedTo, nullptr)), id_(world().nextId()) {
    if (!object_) throw std::logic_error("a component is made by SceneObject::add");
}

Component::~Component() = default;

std::string Component::describe() const {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view qualified = name ? name.get() : typeid(*this).name();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return format("{} on \"{}\"", qualified.substr(qualified.rfind(':') + 1), object_->name());
}

void Component::reportFailure() const {
    try {
        // Rethrows the exception that guarded is handling, so this may only be called from inside
        // a catch block. A FatalError passes on to the caller.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        logError("{}: {}", describe(), failure.what());
    }
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before onAlive only the flag changes; followActivity reads it when the component comes
    // alive.
    if (alive_) followActivity();
}

// Any hook may change the object's activity again, so each step looks at the state afresh.
void Component::followActivity() {
    const auto isInPlay = [this] { return object_->isActive() && !dying_; };
    if (isInPlay() && !alive_) {
        alive_ = true;
        guarded([this] { onAlive(); });
    }
    if (activated_ == (isInPlay() && enabled_)) return;
    // Flipped before the hook runs, so that a nested call from the hook sees the new state and
    // does not repeat it.
    activated_ = !activated_;
    if (!(unusedHooks_ & movedHook)) object_->placeWatchers_ += activated_ ? 1 : -1;
    if (activated_ && setAside_) world().recall(*this);
    if (activated_ && !started_) world().awaitFirstFrame(*this);
    guarded([this] { activated_ ? onActivate() : onDeactivate(); });
}

void Component::runFirstFrame() {
    if (started_ || !activated_) return;
    started_ = true;
    world().enlist(*this);
    guarded([this] { onFirstFrame(); });
}

void Component::onFrame() {
    unusedHooks_ |= frameHook;
}
void Component::onStep() {
    unusedHooks_ |= stepHook;
}
void Component::onGui() {
    unusedHooks_ |= guiHook;
}
void Component::onMoved() {
    // Once the bit is set, followActivity leaves placeWatchers_ alone, so this activation's share
    // is given back here, exactly once.
    if (unusedHooks_ & movedHook) return;
    unusedHooks_ |= movedHook;
    --object_->placeWatchers_;
}

void Component::destroy() {
    world().doom(*this);
}

void Component::destroyAfter(float delay) {
    // The call has no owner, so cancelAllCalls does not reach it; the Ref covers a component that
    // is gone by then.
    scheduler().call(nullptr, {}, delay, -1, [self = Ref<Component>(*this)] {
        if (self) self->destroy();
    });
}

void Component::destroyNow() {
    // Setting dying_ first turns away repeated calls and makes followActivity deactivate, so
    // onDeactivate comes before onDestroy.
    if (std::exchange(dying_, true)) return;
    world().unindex(*this);
    followActivity();
    if (alive_) guarded([this] { onDestroy(); });
    Scheduler::end(*this, [](const Job&) { return true; });
    expire();

    auto& siblings = object_->components_;
    // Looked up only after the hooks, which may have changed the list.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    world().bury(std::move(*self));
    siblings.erase(self);
}

void Component::start(Routine routine) {
    if (object_->isActive() && !dying_) scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (!jobs_.empty()) Scheduler::end(*this, [](const Job& job) { return job.isRoutine; });
}

void Component::callAfter(float delay, std::string_view name, std::function<void()> call) {
    if (!dying_) scheduler().call(this, name, delay, -1, std::move(call));
}

void Component::callRepeating(float delay, float interval, std::string_view name, std::function<void()> call) {
    // A negative interval marks a single call, as in callAfter, so the interval is kept at 0 or
    // above.
    if (!dying_) scheduler().call(this, name, delay, std::max(interval, 0.0f), std::move(call));
}

void Component::cancelCalls(std::string_view name) {
    Scheduler::end(*this, [name](const Job& job) { return !job.isRoutine && job.name == name; });
}

void Component::cancelAllCalls() {
    Scheduler::end(*this, [](const Job& job) { return !job.isRoutine; });
}

bool Component::hasCall(std::string_view name) const {
    return std::ranges::any_of(jobs_, [name](const auto& job) { return !job->isRoutine && job->name == name; });
}

} // namespace redoubt
