#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// A game-wide announcement, and the operations that want to hear it, in order of subscription.
class Event {
public:
    /// An operation subscribed twice is called twice.
    template <std::derived_from<Component> Class>
    void subscribe(std::type_identity_t<Class>& receiver, void (Class::*operation)()) {
        subscribers_().push_back({receiver, static_cast<Operation>(operation)});
    }

    /// Removes the latest such subscription, if there is one.
    template <std::derived_from<Component> Class>
    void unsubscribe(std::type_identity_t<Class>& receiver, void (Class::*operation)()) {
        remove({receiver, static_cast<Operation>(operation)});
    }

private:
    friend class EventManager;
    using Operation = void (Component::*)();

    struct Subscriber {
        Ref<Component> receiver;
        Operation operation;

        bool operator==(const Subscriber&) const = default;
    };

    void remove(const Subscriber& subscriber);
    /// Calls the subscribers as the list stood at the start.
    void raise();

    PerRun<std::vector<Subscriber>> subscribers_;
};

/// The game's events. Anyone may listen; raising goes through `hub().eventManager`.
///
///     EventManager::UIUpdate.subscribe(*this, &TopBarUiController::updateTopBar);
class EventManager final : public LongLived<EventManager> {
public:
    static inline Event UIUpdate; ///< Coins, cash or a stock changed.
    static inline Event achievementUIUpdate;
    static inline Event achievementRewardClaimed;
    static inline Event bulletFiredAlert; ///< The player fired the battle's first shot.
    static inline Event gameOver;
    static inline Event gameStarted;
    static inline Event gameRetried; ///< A lost battle goes on after a continue.

    void UpdateStoreUI() { UIUpdate.raise(); }
    void UpdateAchievementUI() { achievementUIUpdate.raise(); }
    void rewardClaimed() { achievementRewardClaimed.raise(); }
    void BulletFired() { bulletFiredAlert.raise(); }
    void GameOver() { gameOver.raise(); }
    void GameStarted() { gameStarted.raise(); }
    void GameRetried() { gameRetried.raise(); }

private:
    void onAlive() override;
};

} // namespace redoubt
