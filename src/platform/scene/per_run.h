#pragma once

#include <memory>

namespace redoubt {

/// The part of `PerRun` that does not depend on its type.
class PerRunSlot {
protected:
    /// Hands a value to the current runtime, which empties this slot when it ends.
    void fill(std::shared_ptr<void> value);

    void* value_ = nullptr;

private:
    friend class Runtime;
};

/// Class-level state that every runtime starts afresh: made on first use, gone when the runtime ends.
///
///     static inline PerRun<Ref<StoreManager>> ins;    ins() = *this;    ins()->addCash(500);
template <class T>
class PerRun : PerRunSlot {
public:
    T& operator()() {
        if (!value_) fill(std::make_shared<T>());
        return *static_cast<T*>(value_);
    }
};

/// The current runtime's one `T`.
template <class T>
T& perRun() {
    static PerRun<T> holder;
    return holder();
}

} // namespace redoubt
