/*
 * Drives an armed vehicle along its path, turns it toward the player and keeps its gun firing
 * while the fight is on. setInitials supplies the tuning, onFirstFrame decides whether it moves or
 * waits, and path points arrive as messages that may halt it. From the first frame of the fight a
 * repeating call fires the weapon, until the battle is decided or the vehicle dies. canFind and
 * gameOver carry that attack across frames, and a retry clears both.
 */
#include "battle/enemies/destruction_vehicle.h"

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/mounted_weapons.h"
#include "battle/enemies/route.h"
#include "battle/stage/enemy_meta.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {
namespace {

constexpr int lastBehaviourId = 6;
constexpr float turnSharePerFrame = 0.04f;
constexpr float nozzleLead = 2; ///< Degrees.
constexpr float secondsBetweenShots = 0.2f;
constexpr float firingRange = 270;

} // namespace

void DestructionVehicle::onAlive() {
    enemyMovement = object().get<PathMover>();
    for (const auto& smoke : {leftEffect, rightEffect, centerEffect})
        if (smoke) smoke->setActive(false);
}

void DestructionVehicle::onActivate() {
    EventManager::gameRetried.subscribe(*this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::onDeactivate() {
    EventManager::gameRetried.unsubscribe(*this, &DestructionVehicle::GameRetried);
}

void DestructionVehicle::onMessage(const Message& message) {
    message.answer("reachedAtPoint", *this, &DestructionVehicle::reachedAtPoint);
    message.answer("gotHitAtBase", *this, &DestructionVehicle::gotHitAtBase);
    message.answer("DiedAtBase", *this, &DestructionVehicle::DiedAtBase);
}

void DestructionVehicle::setInitials(const EnemyMeta& meta, int pathIndexRef) {
    takeTuning(meta);
    // Numbers above 6 belong to patterns that a vehicle does not follow. With 8, for example, the
    // pattern becomes idle, standsStill() is true, and both StartMoving and reachedAtPoint return
    // early.
    if (behaviourId > lastBehaviourId) enemyBehaviour = Behaviour::idle;
    stopPoint = meta.stopPoint;
    pathIndex = pathIndexRef;
    object().get<PathMover>()->speed = speed;
}

void DestructionVehicle::onFirstFrame() {
    if (hasDied()) return;
    // Numbers 3 and 5 are moveAndHide and stopAndFireContinuous. The others face the player from
    // the start, even those that have a path.
    const bool drivesIn = behaviourId == 3 || behaviourId == 5;
    if (drivesIn)
        enemyMovement->startMove();
    else
        lookPlayer = true;
    // Movement goes on from here only for 3 or 5 in a battle already alerted; the rest wait, and
    // those with a path are set off by StartMoving.
    if (!drivesIn || !isBattleAlerted()) enemyMovement->pause();

    // A later wave has missed `StartMoving`.
    if (hub().gameSceneController && hub().gameSceneController->isGameStarted) startEngine();
}

void DestructionVehicle::StartMoving() {
    if (hasDied() || standsStill()) return;
    enemyState = State::walking;
    enemyMovement->startMove();
    keepUpright(object());
    startEngine();
}

void DestructionVehicle::startEngine() {
    if (const auto engine = object().get<AudioSource>(); engine && Constants::isSoundOn()) engine->play();
}

void DestructionVehicle::reachedAtPoint(int point) {
    const auto& battle = hub().gameSceneController;
    if (!battle || standsStill()) return;
    if (battle->isGameOver) gameOver = true;
    if (enemyBehaviour == Behaviour::moving || hasDied() || !battle->isRunning()) return;
    if (!isStopPoint(stopPoint, point)) return;

    enemyMovement->pause();
    lookPlayer = true;
    enemyState = State::idle;
    if (enemyBehaviour == Behaviour::moveFireMove || enemyBehaviour == Behaviour::moveAndHide) becomeIdle();
}

void DestructionVehicle::onFrame() {
    if (hasDied()) return;
    if (lookPlayer) turnTowardPlayer(object(), turnSharePerFrame);
    // The gameOver flag makes this run once when the battle ends, instead of cancelling again on
    // later frames.
    if (isBattleDecided() && !gameOver) {
        gameOver = true;
        cancelCalls("shootViaMachine");
    }
    if (!isFightOn()) return;

    // The exchange returns the old value, so the attack starts on the first fighting frame only.
    // GameRetried sets canFind back to false, which starts it again on the next one.
    if (!std::exchange(canFind, true)) DoAttack();
    aimNozzle();
    if (input().keyHeld(Key::P)) DoAttack();
}

void DestructionVehicle::aimNozzle() {
    nozzle->lookAt(playerRig().position());
    const Vec3 angles = nozzle->angles();
    // A tank's nozzle keeps a fixed pitch of -90 and only swings sideways, while the others also
    // follow the player up and down. A yaw of 30 becomes 32, and roll is always cleared.
    nozzle->setAngles({selectedType == enemyType::tank ? -90 : angles.x, angles.y + nozzleLead, 0});
}

void DestructionVehicle::DoAttack() {
    callRepeating(delayTime, secondsBetweenShots, "shootViaMachine", &DestructionVehicle::shootViaMachine);
}

void DestructionVehicle::shootViaMachine() {
    // Out of range only this shot is skipped. The repeating call lives on, so firing resumes once
    // the player is within 270.
    if (glm::distance(playerRig().position(), object().position()) > firingRange) return;
    if (gameOver) cancelCalls("shootViaMachine");
    object().get<TankWeaponController>()->machineFire();
}

void DestructionVehicle::GameRetried() {
    gameOver = canFind = false;
}

void DestructionVehicle::gotHitAtBase() {
    if (selectedType == enemyType::humvee) return;
    // The smoke follows the health left after the hit: 250 starts the centre effect, 200 or less
    // the two side ones. An effect once started is not switched off here.
    if (health >= 220 && health < 300) centerEffect->setActive(true);
    if (health <= 200) {
        leftEffect->setActive(true);
        rightEffect->setActive(true);
    }
}

void DestructionVehicle::DiedAtBase() {
    stopForGood(*enemyMovement);
    RigidBody& body = *object().get<RigidBody>();
    body.useGravity = true;
    // A kinematic body ignores forces, so this has to come before the push that throws the wreck.
    body.setKinematic(false);
    body.addRelativeForce({2000, 3000, 2000});
    body.addRelativeTorque({1000, 4000, 8890});
    object().destroyAfter(wreckSeconds);
    cancelCalls("shootViaMachine");
    // The kill counts at once, without the delayDestroy wait that a soldier has, while the wreck
    // stays for wreckSeconds.
    reportKill(selectedType == enemyType::heli ? killKind::helicopter : killKind::groundVehicle);
}

} // namespace redoubt
