#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace redoubt {

/// Whether a target still exists. It is shared by the target and its references, and outlives the target.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Life() {
        if (state_) release();
    }

    bool goesOn() const { return state_ && state_->goesOn; }

private:
    friend class Referent;
    struct State {
        int holders = 1;
        bool goesOn = true;
    };

    void release();

    State* state_ = nullptr;
};

/// What a `Ref` can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    const Life& life() const { return life_; }
    bool isDestroyed() const { return !life_.goesOn(); }

protected:
    Referent();
    ~Referent() { expire(); }

    void expire() { life_.state_->goesOn = false; }

private:
    Life life_;
};

[[noreturn]] void throwEmptyReference();

/// A weak handle that reads as empty once its target is destroyed. Using an empty one ends the running hook with
/// a logged error. `T` may be merely declared where a `Ref<T>` is stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.life()) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : Life()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return life_.goesOn() ? target_ : nullptr; }
    explicit operator bool() const { return life_.goesOn(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.goesOn()) throwEmptyReference();
        return target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Life life_;
};

} // namespace redoubt
