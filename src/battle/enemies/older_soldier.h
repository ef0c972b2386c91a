#pragma once

#include <initializer_list>

#include "battle/enemies/body_box.h"

namespace redoubt {

class Animator;
class PathMover;

/// A self-contained soldier for placing in a scene. He takes no damage, and his shots belong to his animation.
class EnemyBehavior final : public Component {
public:
    enum class EnemyStatus { Idle, Petrolling, Running, Hide, Shooting, Die };
    /// The first fires again and again; the second once in each spell.
    enum class TerroristType { type1, type2 };
    enum class EnemyBehaviorCheck {
        none,
        stopAndFireAndDelay,
        stopAndFireAndStop,
        stopAndFireAndIdleHide,
        stopAndFireContinuous
    };

    bool canMove = true;
    bool runningSoldier = false;
    bool isWalkAndFireStop = false; ///< Halts for good after his first spell of firing.
    bool isStopAndFire = false;     ///< Fires at his stop points, and not by the clock.
    bool fireAndStop = false;       ///< Hides where he is after his first spell.
    TerroristType selected_terroristType = TerroristType::type1;
    EnemyStatus current_status = EnemyStatus::Idle;
    Ref<Animator> anim;
    float fireTime = 4;
    std::vector<int> stopPoint{2, 4};
    float attackDistance = 70;
    float timeLastHit = 0;
    EnemyBehaviorCheck enemyBehaviourCheck = EnemyBehaviorCheck::none;
    bool gameOver = false;

    void reachedAtPoint(int point);
    void Hit();
    void canDie();
    void cancelAllInvoke() { cancelAllCalls(); }
    void cancelPreviousInvokes() { cancelAllCalls(); }

private:
    void onAlive() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;

    /// Halts him when he first sees that the battle is lost.
    bool noticeDefeat();
    bool mayFire() const;
    void takeAim();
    void checkToFire();
    void fireEvery(float interval);
    void endSpellAfter(int delay);
    void fire();
    void HideOrRun();
    void moveOnOrSettle();
    void settle();
    void hide(float height, float centreHeight);
    void clearFlags(std::initializer_list<std::string_view> flags);

    BodyBox box_;
    Ref<PathMover> mover_;
};

} // namespace redoubt
