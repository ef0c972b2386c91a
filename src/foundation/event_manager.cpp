/*
 * Removes and calls an event's subscribers, and enters the event manager in the hub.
 */
#include "foundation/event_manager.h"

#include <algorithm>

#include "foundation/game_controller.h"

namespace redoubt {

void Event::remove(const Subscriber& subscriber) {
    auto& list = subscribers_();
    const auto latest = std::find(list.rbegin(), list.rend(), subscriber);
    // The base of a reverse iterator lies one element further on, hence the step before erasing.
    if (latest != list.rend()) list.erase(std::next(latest).base());
}

void Event::raise() {
    std::erase_if(subscribers_(), [](const Subscriber& subscriber) { return !subscriber.receiver; });
    // Handlers run over a copy, so they may subscribe or unsubscribe meanwhile. One may also
    // destroy a later receiver, so each is looked up again.
    for (const Subscriber& subscriber : std::vector(subscribers_())) {
        Component* receiver = subscriber.receiver.get();
        if (receiver) receiver->guarded([&] { (receiver->*subscriber.operation)(); });
    }
}

void EventManager::onAlive() {
    if (keepFirstCopy()) hub().eventManager = *this;
}

} // namespace redoubt
