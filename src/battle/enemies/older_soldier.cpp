/*
 * A soldier fires in spells. A spell begins by the clock in checkToFire, or in reachedAtPoint when
 * isStopAndFire is set; both take aim and schedule "fire" and, later, "HideOrRun". HideOrRun ends
 * the firing and sends him on, settles him for good or hides him. These steps are tied together by
 * the names of the scheduled calls, by current_status and by fireTime, from which the wait for the
 * next clock spell is counted. Death cancels everything still pending.
 */
#include "battle/enemies/older_soldier.h"

#include "battle/enemies/battlefield.h"
#include "battle/enemies/route.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/stage/kill_kind.h"
#include "foundation/old_lines.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

// Counted from the start of one spell to the start of the next, since checkToFire sets fireTime as
// it begins.
constexpr float secondsBetweenSpells = 9;
constexpr float secondsBetweenFlinches = 1.5f;
constexpr float corpseSeconds = 4;

} // namespace

void EnemyBehavior::onAlive() {
    box_ = BodyBox(object());
    mover_ = object().get<PathMover>();
}

void EnemyBehavior::onFirstFrame() {
    anim->setBool("canWalk", canMove);
    current_status = EnemyStatus::Petrolling;
    // Eight of the nine seconds count as already passed, so his first spell can begin about one
    // second from now.
    fireTime = now() - 8;
    if (!canMove) {
        stopForGood(*mover_);
        logOldLine("in it");
        anim->setBool("canHide", true);
    }
    if (runningSoldier) {
        anim->setBool("canWalk", !isBattleAlerted());
        anim->setBool("canRun", isBattleAlerted());
        anim->setBool("canFire", false);
        anim->setBool("canStand", true);
    }
    // This also holds back any flinch for the first 1.5 seconds.
    timeLastHit = now();
    turnToFace(object(), playerRig().position());
}

void EnemyBehavior::onFrame() {
    if (!noticeDefeat() && now() - fireTime > secondsBetweenSpells && mayFire()) checkToFire();
}

void EnemyBehavior::onMessage(const Message& message) {
    message.answer("reachedAtPoint", *this, &EnemyBehavior::reachedAtPoint);
}

bool EnemyBehavior::noticeDefeat() {
    // gameOver lets the halt happen once; later calls return false and leave his flags and his
    // mover alone.
    if (gameOver || !isBattleLost()) return false;
    gameOver = true;
    clearFlags({"canRun", "canWalk"});
    mover_->pause();
    mover_->speed = 0;
    return true;
}

bool EnemyBehavior::mayFire() const {
    return isFightOn() && current_status != EnemyStatus::Die &&
           glm::distance(playerRig().position(), object().position()) < attackDistance;
}

void EnemyBehavior::takeAim() {
    turnToFace(object(), playerRig().position());
    clearFlags({"canRun", "canWalk", "canFire", "canHide"});
    current_status = EnemyStatus::Shooting;
}

void EnemyBehavior::checkToFire() {
    // A continuous shooter is left out because a new spell would bring on HideOrRun, which cancels
    // the "fire" timer that moveOnOrSettle leaves running for him.
    if (isStopAndFire || enemyBehaviourCheck == EnemyBehaviorCheck::stopAndFireContinuous) return;
    box_.collider->setEnabled(true);
    takeAim();
    mover_->pause();
    // Within this class hide is reached only with canMove false, so only then can the box have
    // been lowered.
    if (!canMove) box_.restore();
    fireTime = now();
    if (selected_terroristType == TerroristType::type1) {
        // In a spell of 4 seconds, fire is due at 0.5, 1.1 and so on up to 3.5, six times in all,
        // before HideOrRun cancels it.
        fireEvery(0.6f);
        endSpellAfter(dice().whole(3, 5));
    } else {
        callAfter(0.8f, "fire", &EnemyBehavior::fire);
        endSpellAfter(dice().whole(5, 9));
    }
}

void EnemyBehavior::reachedAtPoint(int point) {
    if (!isStopAndFire || noticeDefeat() || !isStopPoint(stopPoint, point) || !mayFire()) return;
    takeAim();
    if (selected_terroristType == TerroristType::type1) {
        fireEvery(0.8f);
        endSpellAfter(dice().whole(5, 9));
    } else {
        callAfter(0.7f, "fire", &EnemyBehavior::fire);
        endSpellAfter(8);
    }
}

void EnemyBehavior::fireEvery(float interval) {
    callRepeating(0.5f, interval, "fire", &EnemyBehavior::fire);
}

void EnemyBehavior::endSpellAfter(int delay) {
    callAfter(static_cast<float>(delay), "HideOrRun", &EnemyBehavior::HideOrRun);
}

void EnemyBehavior::fire() {
    mover_->pause();
    anim->setBool("canFire", true);
    anim->setBool("canWalk", false);
    turnToFace(object(), playerRig().position());
}

void EnemyBehavior::HideOrRun() {
    if (current_status == EnemyStatus::Die) return;
    // Has to come before moveOnOrSettle, which may start a new "fire" timer under the same name.
    cancelCalls("fire");
    current_status = EnemyStatus::Hide;
    clearFlags({"canFire", "canWalk"});
    if (canMove)
        moveOnOrSettle();
    else
        hide(0.85f, 0.5f);
}

void EnemyBehavior::moveOnOrSettle() {
    // The habits count for type1 alone, and only when neither of the two flags tested first is
    // set. A type2 soldier with a habit moves on.
    const auto habit = selected_terroristType == TerroristType::type1 ? enemyBehaviourCheck : EnemyBehaviorCheck::none;
    if (isWalkAndFireStop) {
        clearFlags({"canRun", "canStand"});
        mover_->pause();
    } else if (fireAndStop) {
        settle();
        hide(0.96f, 0.51f);
    } else if (habit == EnemyBehaviorCheck::stopAndFireAndIdleHide) {
        settle();
        hide(0.86f, 0.51f);
        // Five of the nine seconds count as passed, so he may fire again after about four.
        fireTime = now() - 5;
    } else if (habit == EnemyBehaviorCheck::stopAndFireContinuous) {
        settle();
        anim->setBool("canFire", true);
        fireTime = now() - 5;
        fireEvery(0.6f);
    } else {
        anim->setBool(runningSoldier ? "canRun" : "canWalk", true);
        moveOn(*mover_, static_cast<float>(dice().whole(4, 6)));
        if (dice().below(0, 7) == 0) anim->setTrigger("forwardRole");
    }
}

void EnemyBehavior::settle() {
    // With canMove false, a later HideOrRun goes straight to hide instead of coming back through
    // moveOnOrSettle.
    canMove = false;
    stopForGood(*mover_);
    clearFlags({"canRun", "canStand"});
}

void EnemyBehavior::hide(float height, float centreHeight) {
    anim->setBool("canRun", false);
    anim->setBool("canHide", true);
    box_.setHeight(height, centreHeight);
}

void EnemyBehavior::Hit() {
    if (now() - timeLastHit <= secondsBetweenFlinches) return;
    anim->setTrigger("Hit");
    timeLastHit = now();
}

void EnemyBehavior::canDie() {
    // The exchange makes death happen once: a second call finds Die already set and reports no
    // second kill.
    if (std::exchange(current_status, EnemyStatus::Die) == EnemyStatus::Die) return;
    cancelAllCalls();
    box_.collider->setEnabled(false);
    reportKill(killKind::soldier);
    stopForGood(*mover_);
    clearFlags({"canRun", "canWalk", "canFire", "canHide"});
    triggerAnyDeath(*anim);
    object().destroyAfter(corpseSeconds);
}

void EnemyBehavior::clearFlags(std::initializer_list<std::string_view> flags) {
    for (const std::string_view flag : flags) anim->setBool(flag, false);
}

} // namespace redoubt
