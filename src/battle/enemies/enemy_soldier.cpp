// How a soldier is set up and how he moves. His shooting and his death have files of their own.

#include "battle/enemies/enemy_soldier.h"

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/route.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/stage/enemy_meta.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

constexpr float walkingSpeed = 1.3f;
/// He begins as if his last spell of firing had started this long ago.
constexpr float headStart = 4;
constexpr float secondsBetweenDamageRises = 11;
constexpr float damageRisePerStage = 0.03f;

} // namespace

void EnemySoldier::onAlive() {
    // The box is measured here, before any ducking, because restore() goes back to these sizes.
    box_ = BodyBox(object());
    enemyAnimator = object().get<EnemyAnimationController>();
    enemyMovement = object().get<PathMover>();
    enemyMovement->speed = 2;
}

void EnemySoldier::onActivate() {
    EventManager::gameRetried.subscribe(*this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert.subscribe(*this, &EnemySoldier::Alerted);
}

void EnemySoldier::onDeactivate() {
    EventManager::gameRetried.unsubscribe(*this, &EnemySoldier::GameRetried);
    EventManager::bulletFiredAlert.unsubscribe(*this, &EnemySoldier::Alerted);
}

void EnemySoldier::onMessage(const Message& message) {
    message.answer("reachedAtPoint", *this, &EnemySoldier::reachedAtPoint);
    message.answer("ThrowGernade", *this, &EnemySoldier::ThrowGernade);
    message.answer("ReduceHideCollider", *this, &EnemySoldier::ReduceHideCollider);
    message.answer("gotHitAtBase", *this, &EnemySoldier::gotHitAtBase);
    message.answer("DiedAtBase", *this, &EnemySoldier::DiedAtBase);
}

void EnemySoldier::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    takeTuning(meta);
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    object().get<PathMover>()->speed = speed;
    // A soldier with a wave entry counts as alerted already, so onFrame goes straight to his
    // firing timer and skips the change from walking to running.
    if (pathIndexRef != -1) onceAlerted = true;
}

void EnemySoldier::onFirstFrame() {
    if (hasDied()) return;
    if (standsStill()) {
        enemyAnimator->StopWalking();
        stopForGood(*enemyMovement);
    } else if (isBattleAlerted()) {
        runOn();
    } else if (enemyState != State::walking) {
        // StartWalking may have come before the first frame; a soldier it has set walking must not
        // be halted here.
        enemyMovement->pause();
    }
    facePlayer();
    // With a delayTime of 6, the 4 seconds of head start leave a little over 2 until onFrame first
    // calls checkToFire.
    fireTime = now() - headStart;
    startTime = now();
    // Level 2 and mission 5 give 2 * 5 * 0.03 = 0.3, so each rise adds 30 percent.
    damageFactor = static_cast<float>(hub().SelectedLevel * hub().SelectedMission) * damageRisePerStage;
}

void EnemySoldier::StartWalking() {
    if (hasDied() || standsStill()) return;
    enemyState = State::walking;
    enemyAnimator->StartWalking();
    // Before the alert he goes at this fixed pace; his tuned speed is used by runOn.
    moveOn(*enemyMovement, walkingSpeed);
    keepUpright(object());
}

void EnemySoldier::onFrame() {
    expireAimMark();
    if (isBattleLost()) gameOver = true;
    if (hasDied() || !isFightOn()) return;

    if (onceAlerted) {
        // This starts spells only for soldiers who stand still. For one still following a path
        // checkToFire returns at once, and his firing begins in reachedAtPoint.
        if (now() - fireTime > delayTime) checkToFire();
        if (now() - startTime > secondsBetweenDamageRises) {
            // The rises compound: with a factor of 0.3, damage of 10 becomes 13 after 11 seconds
            // and 16.9 after 22.
            damage += damage * damageFactor;
            startTime = now();
        }
    } else if (now() > alertTime) {
        // alertTime starts at 0, so even a soldier who never received the alert event reacts once
        // the fight is on. The flag set below keeps this to one time.
        changeWalkTorunning();
        onceAlerted = true;
    }
}

void EnemySoldier::Alerted() {
    alertTime = now();
    changeWalkTorunning();
}

void EnemySoldier::changeWalkTorunning() {
    if (hasDied()) return;
    switch (enemyBehaviour) {
        case Behaviour::moveAndHide:
        case Behaviour::moveFireMove:
        case Behaviour::stopAndFireContinuous: runOn(); break;
        case Behaviour::stopAndFireOnAlert:
            // The pattern has to change before checkToFire, which returns at once unless
            // standsStill() holds.
            enemyBehaviour = Behaviour::idleAndContinuousFire;
            enemyState = State::idle;
            checkToFire();
            onceAlerted = true;
            break;
        default: break;
    }
}

void EnemySoldier::reachedAtPoint(int point) {
    // Stored ahead of the early returns, because GameRetried reports this point again.
    lastPoint = point;
    const auto& battle = hub().gameSceneController;
    if (!battle || standsStill() || enemyBehaviour == Behaviour::stopAndFireOnAlert) return;
    if (!isStopPoint(stopPoint, point) || !battle->canAlert || !battle->isGameStarted) return;

    enemyMovement->pause();
    if (battle->isGameOver && !gameOver) {
        gameOver = true;
        standStill();
    }
    if (hasDied() || !battle->isRunning()) return;

    facePlayer();
    standStill();
    enemyState = State::firing;
    // From now on a retry goes to HideOrRun instead of reporting the last point again.
    if (enemyBehaviour == Behaviour::stopAndFireContinuous) isFirstReached = true;
    openFireAtStop();
}

// Ends a spell of firing and settles what follows it: hide, stand and wait, or run on to the next
// stop. The patterns that end their journey here change into standing ones, so that checkToFire
// can start their later spells.
void EnemySoldier::HideOrRun() {
    if (hasDied()) return;
    // Bursts repeat under this name until cancelled, so without this he would go on firing while
    // he hides or runs.
    cancelCalls("fire");
    enemyState = State::hiding;
    enemyAnimator->StopWalking();

    switch (enemyBehaviour) {
        case Behaviour::moveAndHide:
            // He hides at his first stop and stays there. As an idle soldier he then shares the
            // steps of the next case.
            becomeIdle();
            stopForGood(*enemyMovement);
            [[fallthrough]];
        case Behaviour::idle:
            standStill();
            enemyAnimator->PlayHideAnimation();
            break;
        case Behaviour::idleAndContinuousFire:
            standStill();
            box_.restore();
            if (dice().whole(1, 3) == 3) enemyAnimator->PlayReloadAnimation();
            break;
        case Behaviour::moveFireMove: runOn(); break;
        case Behaviour::stopAndFireContinuous:
            stopForGood(*enemyMovement);
            // His stop is now his post: later spells come from the timer in onFrame, and the next
            // HideOrRun takes the idleAndContinuousFire case.
            enemyBehaviour = Behaviour::idleAndContinuousFire;
            enemyState = State::idle;
            break;
        default: break;
    }
}

void EnemySoldier::GameRetried() {
    gameOver = false;
    if (hasDied()) return;
    if (enemyBehaviour != Behaviour::stopAndFireContinuous || isFirstReached) return HideOrRun();
    // He had not yet made his stop, so he is set moving and his last point is judged again; if it
    // is a stop point and the battle is running, he halts and opens fire.
    enemyMovement->resume();
    reachedAtPoint(lastPoint);
}

void EnemySoldier::ReduceHideCollider() {
    // Both values come from the remembered box, so a repeated message does not shrink it further.
    // A height of 1.8 becomes 1.5, and a centre at 0.9 drops to 0.5.
    box_.setHeight(box_.originalCollSize.y / 1.2f, box_.originalCollCenter.y / 1.8f);
}

void EnemySoldier::runOn() {
    enemyState = State::running;
    enemyAnimator->StopWalking();
    enemyAnimator->StartRunning();
    moveOn(*enemyMovement, speed);
    keepUpright(object());
}

void EnemySoldier::standStill() {
    enemyAnimator->StopWalking();
    enemyAnimator->StopRunning();
}

void EnemySoldier::facePlayer() {
    turnToFace(object(), playerRig().position());
}

} // namespace redoubt
