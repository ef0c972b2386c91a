#pragma once

#include <functional>
#include <optional>

#include "platform/scene/scene_object.h"

namespace redoubt {

struct SingletonManager {
    /// The hidden object that holds every single instance. It is made on first use and lasts the whole run.
    static SceneObject& hostObject();
};

/// A component that is made on first use. The one constructed last is the instance.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!_instance()) SingletonManager::hostObject().add<T>();
        return static_cast<T&>(**_instance());
    }
    static void Instantiate() { Instance(); }

    /// Runs a routine to its end, and then an action.
    void runThen(Routine routine, std::function<void()> action) {
        start(inTurn(std::move(routine), std::move(action)));
    }

private:
    // Only `T` itself may be made, so that the instance is always a `T`.
    friend T;
    Singleton() { _instance() = Ref<Component>(this); }

    static Routine inTurn(Routine routine, std::function<void()> action) {
        co_await routine;
        action();
    }

    static inline PerRun<std::optional<Ref<Component>>> _instance;
};

} // namespace redoubt
