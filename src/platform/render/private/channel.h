#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>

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

/// Work that another thread fills in ahead of this one, in a few containers that go back and forth between them.
template <class Container>
class Relay {
public:
    /// `fill` readies a container, or says that nothing is left by returning false. It starts at once.
    Relay(std::span<Container> containers, std::function<bool(Container&)> fill) : fill_(std::move(fill)) {
        for (Container& container : containers) spare_.send(&container);
        filler_ = std::async(std::launch::async, [this] {
            const typename Channel<Container*>::Closer closer{ready_};
            while (const auto container = spare_.receive()) {
                if (!*container || !fill_(**container)) return;
                ready_.send(container);
            }
        });
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    /// Should this thread give up early, the other stops at the next container.
    ~Relay() {
        spare_.send(nullptr);
        if (filler_.valid()) filler_.wait();
    }

    /// The next container filled, or null once all is done. Throws what `fill` threw.
    Container* next() {
        if (!filler_.valid()) return nullptr;
        if (const auto container = ready_.receive()) return *container;
        filler_.get();
        return nullptr;
    }
    /// To be filled again.
    void giveBack(Container& container) { spare_.send(&container); }

private:
    std::function<bool(Container&)> fill_;
    Channel<Container*> spare_, ready_;
    std::future<void> filler_;
};

} // namespace redoubt
