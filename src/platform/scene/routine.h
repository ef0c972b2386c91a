#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace redoubt {

struct Job;

/// Timed behaviour that reads top to bottom. `Component::start` runs one; a routine may `co_await` `seconds(s)`,
/// `nextFrame()` or another routine.
///
/// For GCC 12's sake: write a routine as a named function that takes its arguments by value, and make each
/// `co_await` a statement of its own.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Job* job = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct [[nodiscard]] Wait {
    float seconds;
    bool oneFrame;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Waits in game time, and so stands still at time scale 0.
inline Wait seconds(float duration) {
    return {duration, false};
}

/// Waits for the next frame, whatever the time scale.
inline Wait nextFrame() {
    return {0, true};
}

} // namespace redoubt
