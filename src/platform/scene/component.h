#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/message.h"
#include "platform/scene/per_run.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace redoubt {

class Collider;
class SceneObject;
struct CharacterHit;
struct Contact;

/// Data and behaviour on a scene object. `SceneObject::add` makes one; `object()` already works in its constructor.
/// Most code includes "platform/scene/scene_object.h", which brings this along.
class Component : public Referent {
public:
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    /// Grows in order of creation, which makes it a stable key to sort by.
    std::uint64_t id() const { return id_; }
    /// The class and the object, for the log.
    std::string describe() const;

    /// A disabled component still comes alive and keeps its calls and routines, but no other hook reaches it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Enabled, on an object that is active in the tree.
    bool isActive() const { return activated_; }

    /// Takes this component off its object at the end of the frame, later, or at once.
    void destroy();
    void destroyAfter(float delay);
    void destroyNow();

    /// Runs the routine's first step at once. It is dropped when the object is deactivated or destroyed, and
    /// does not begin on an inactive object.
    void start(Routine routine);
    void stopRoutines();

    /// Calls of one name stack. They survive deactivation and die with the component.
    void callAfter(float delay, std::string_view name, std::function<void()> call);
    void callRepeating(float delay, float interval, std::string_view name, std::function<void()> call);
    template <class Class, class Result>
    void callAfter(float delay, std::string_view name, Result (Class::*operation)()) {
        callAfter(delay, name, bind(operation));
    }
    template <class Class, class Result>
    void callRepeating(float delay, float interval, std::string_view name, Result (Class::*operation)()) {
        callRepeating(delay, interval, name, bind(operation));
    }
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool hasCall(std::string_view name) const;

    /// Runs code on this component's behalf: a failure ends that code alone, and is logged under this component.
    template <class Code>
    void guarded(Code&& code) const {
        try {
            code();
        } catch (const std::exception&) {
            reportFailure();
        }
    }

    /// For the platform's systems: runs a hook if the component is active, after its first frame if that is due.
    template <class... Parameters, class... Arguments>
    void deliver(void (Component::*hook)(Parameters...), Arguments&&... arguments) {
        if (!started_) runFirstFrame();
        if (activated_) guarded([&] { (this->*hook)(arguments...); });
    }

    // The hooks. The runtime calls them; a component overrides those it needs, privately.

    /// Once, the first time that the object is active in the tree.
    virtual void onAlive() {}
    /// After `onAlive`, and on each later activation.
    virtual void onActivate() {}
    /// Once, after everything made with it has come alive, and before any hook below.
    virtual void onFirstFrame() {}
    virtual void onFrame();
    /// Before each physics step of `stepTime`.
    virtual void onStep();
    /// In the immediate-mode drawing pass.
    virtual void onGui();
    virtual void onContact(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCharacterHit(const CharacterHit&) {}
    virtual void onParticleCollision(SceneObject&) {}
    /// Unlike the hooks above, a message may arrive before the first frame.
    virtual void onMessage(const Message&) {}
    /// The object's place in the world has changed since it was last read. Only take note here.
    virtual void onMoved();
    virtual void onDeactivate() {}
    /// Only for a component that came alive.
    virtual void onDestroy() {}

protected:
    Component();

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Scheduler;
    friend class World;

    template <class Class, class Result>
    std::function<void()> bind(Result (Class::*operation)()) {
        return [self = static_cast<Class*>(this), operation] { (self->*operation)(); };
    }

    void reportFailure() const;
    void followActivity();
    void runFirstFrame();

    SceneObject* object_;
    std::uint64_t id_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool enabled_ = true;
    bool alive_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool dying_ = false;
    /// The recurring hooks found not to be overridden, which are then no longer called.
    std::uint8_t unusedHooks_ = 0;
    /// The recurring hooks whose lists it was taken off while switched off.
    std::uint8_t setAside_ = 0;
    /// When it joined those lists, whose order it keeps when it goes back.
    std::uint64_t listenOrder_ = 0;
};

} // namespace redoubt
