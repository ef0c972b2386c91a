#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace redoubt {

/// Carries items from one thread to another, in order.
template <class Item>
class Channel {
public:
    /// Tells the receiver that nothing more will come, however the sender ends.
    struct Closer {
        Channel& channel;
        ~Closer() { channel.send(std::nullopt); }
    };

    void send(std::optional<Item> item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
        arrival_.notify_one();
    }

    /// Waits for the next item; empty when the channel has been closed.
    std::optional<Item> receive() {
        std::unique_lock lock(mutex_);
        arrival_.wait(lock, [&] { return !items_.empty(); });
        std::optional<Item> item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrival_;
    std::deque<std::optional<Item>> items_;
};

} // namespace redoubt
