// An animal's life apart from its attacks: wandering, fleeing, being hurt and dying.

#include "battle/animals/animal_controller.h"

#include "battle/animals/animal_animation.h"
#include "battle/control/game_scene_controller.h"
#include "battle/enemies/battlefield.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

constexpr float roamingRange = 200;
constexpr float shortestTrip = 30;
constexpr int triesForAPoint = 10;
constexpr float arrivalDistance = 5;
constexpr float secondsBetweenLooks = 3;
constexpr float respiteAfterContinue = 5;

} // namespace

void AnimalController::onAlive() {
    agent = object().get<NavAgent>();
    animationCtrl = object().get<AnimalAnimationController>();
    readKind();
}

void AnimalController::onActivate() {
    EventManager::gameOver.subscribe(*this, &AnimalController::GameOver);
    EventManager::gameStarted.subscribe(*this, &AnimalController::GameStarted);
    EventManager::gameRetried.subscribe(*this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert.subscribe(*this, &AnimalController::Alerted);
}

// Must mirror onActivate, so that an animal switched off hears no events and one switched on again
// is subscribed once.
void AnimalController::onDeactivate() {
    EventManager::gameOver.unsubscribe(*this, &AnimalController::GameOver);
    EventManager::gameStarted.unsubscribe(*this, &AnimalController::GameStarted);
    EventManager::gameRetried.unsubscribe(*this, &AnimalController::GameRetried);
    EventManager::bulletFiredAlert.unsubscribe(*this, &AnimalController::Alerted);
}

void AnimalController::onFirstFrame() {
    if (hasDied()) return;
    startingPos = object().position();
    readKind();
    // One that is switched on in the middle of a battle has missed its start.
    if (hub().gameSceneController && hub().gameSceneController->isGameStarted) isGameStarted = true;
    if (hasKnownBehaviour()) walkTo(DestinationPos);
    // walkTo has already set State::walking, by which GameStarted knows to set the animal going
    // again.
    if (!isGameStarted) agent->stop();

    lastAttackTime = positionChangeTime = now();
    // randomRange still has its initial 0 here, so this first guess is the player's exact
    // position.
    GetPlayerPos();
    callRepeating(0, secondsBetweenLooks, "GetPlayerPos", &AnimalController::GetPlayerPos);
    randomRange = dice().between(-4, 4);
    stayTime = static_cast<float>(dice().whole(3, 6));
    positionChangeTimeConstant = static_cast<float>(dice().whole(6, 8));
}

void AnimalController::GameStarted() {
    isGameStarted = true;
    lastAttackTime = now();
    if (animalState == State::walking) walkTo(DestinationPos);
}

void AnimalController::GameRetried() {
    isGameOver = false;
    isGameStarted = true;
    // Dates the last attack later, which holds the next one back: a bite at 100 seconds counts as
    // one at 105, so the next comes after 108.5 instead of 103.5.
    lastAttackTime += respiteAfterContinue;
}

void AnimalController::onFrame() {
    if (hasDied() || isGameOver || !isGameStarted) return;
    // While isfollowingPlayer is set, the chase or hunt steers, and wander must not pick other
    // destinations. A caught prey outside a chase does nothing at all.
    if (!isfollowingPlayer) {
        if (thisAnimalPointed) return;
        wander();
    }
    // The player comes first: readKind sets both flags for bothAttacking, and hunt is then not
    // reached.
    if (canFollowPlayer)
        chasePlayer();
    else if (canFollowAnimal)
        hunt();
}

// Calm animals alternate between a trip and a rest of stayTime; alerted ones run from point to
// point without resting. A trip ends within 5 units of its destination or after
// positionChangeTimeConstant, so a point that cannot be reached does not hold the animal for long.
void AnimalController::wander() {
    const bool tripOver =
        distanceTo(DestinationPos) < arrivalDistance || now() - positionChangeTime > positionChangeTimeConstant;
    if (isAlerted) {
        if (animalState == State::running && !tripOver) return;
        if (const auto point = RandomPoint()) runTo(*point);
    } else if (animalState == State::walking || animalState == State::running) {
        if (!tripOver) return;
        SetIdle();
        lastStayTime = now();
        if (!idleSound.empty() && Constants::isSoundOn()) object().get<AudioSource>()->playOneShot(idleSound.front());
    } else if (animalState == State::idle && now() - lastStayTime > stayTime) {
        // Set even when no point is found: once the old trip counts as over, the animal rests
        // again, rather than searching on every frame.
        animalState = State::walking;
        if (const auto point = RandomPoint()) walkTo(*point);
    }
}

// Snaps random points within 200 units to the mesh and takes the first that is more than 30 away.
// The result is empty without a mesh or after ten misses, and wander then starts no new trip.
std::optional<Vec3> AnimalController::RandomPoint() const {
    const auto mesh = findFirst<NavMesh>();
    for (int attempt = 0; mesh && attempt < triesForAPoint; ++attempt) {
        const auto point = mesh->nearestPoint(object().position() + dice().inUnitSphere() * roamingRange, roamingRange);
        if (point && distanceTo(*point) > shortestTrip) return point;
    }
    return {};
}

void AnimalController::walkTo(Vec3 destination) {
    animalState = State::walking;
    animationCtrl->PlayWalk();
    moveTo(destination, refModelMeta.walkSpeed);
}

void AnimalController::runTo(Vec3 destination) {
    animalState = State::running;
    animationCtrl->PlayRunning();
    moveTo(destination, refModelMeta.runSpeed);
}

// Enabling comes first because stopAgent leaves the agent disabled. Resetting positionChangeTime
// gives the new trip its full time.
void AnimalController::moveTo(Vec3 destination, float speed) {
    agent->setEnabled(true);
    agent->resetPath();
    agent->setDestination(destination);
    agent->speed = speed;
    DestinationPos = destination;
    positionChangeTime = now();
}

void AnimalController::stopAgent() {
    if (!agent->isActive()) return;
    agent->stop();
    agent->speed = 0;
    agent->resetPath();
    // With the agent off, closeIn can place the animal itself; moveTo and followPrey switch it on
    // again.
    agent->setEnabled(false);
}

void AnimalController::SetIdle() {
    animalState = State::idle;
    stopAgent();
    animationCtrl->PlayIdle();
}

void AnimalController::Alerted() {
    if (!thisAnimalPointed) {
        isAlerted = true;
        // Makes its present trip stale, so that it bolts somewhere new.
        positionChangeTime = now() - 7;
    }
    // Each alarm drops the pending call, so the time to calm down counts from the latest alarm,
    // not the first.
    cancelCalls("cancelAlert");
    callAfter(static_cast<float>(dice().whole(8, 9)), "cancelAlert", &AnimalController::cancelAlert);
}

void AnimalController::cancelAlert() {
    if (!thisAnimalPointed && !isOtherAnimalPointed) isAlerted = false;
}

// Only the killing hit decides the kind of death: with 100 health, 60 to the head and then 60 to
// the body counts as shot, not shotInHead.
void AnimalController::ApplyDamage(float damageVal, std::string_view partName) {
    if (hasDied() || isGameOver) return;
    health -= damageVal;
    if (health <= 0) {
        const bool inHead = partName == "Head";
        if (inHead && hub().achievementManager)
            hub().achievementManager->updateAchievement(AchievementType::animalHeadShot);
        MakeDead(inHead ? Death::shotInHead : Death::shot);
    } else {
        soundAt(object(), anyOf(hitSound));
        object().send("gotHitAtBase");
    }
    if ((animalID == 1 || animalID == huntedSpecies || isPredator()) && hub().gameSceneController)
        hub().gameSceneController->ShowShotBadge(partName);
}

// Callers must make sure that the animal is alive, as nothing here holds back a second report:
// ApplyDamage checks hasDied, and hunters lose their target at its death.
void AnimalController::MakeDead(Death death) {
    health = 0;
    stopAgent();
    // Must precede endHunt, which would otherwise make the dead animal idle.
    animalState = State::dead;
    animationCtrl->PlayDieAnim();
    object().setTag("Untagged");
    if (const auto box = object().get<BoxCollider>()) box->setEnabled(false);
    reportDeath(death);

    if (isOtherAnimalPointed) endHunt();
    for (const auto& hunter : findAll<AnimalController>())
        if (hunter->targetAnimal.get() == this) hunter->endHunt();

    object().destroyAfter(corpseSeconds);
    soundAt(object(), anyOf(deadClips));
}

void AnimalController::reportDeath(Death death) {
    if (animalID == huntedSpecies) {
        reportKill(killKind::huntedAnimal, death == Death::shotInHead);
        if (hub().achievementManager) hub().achievementManager->updateAchievement(AchievementType::animalHunted);
        if (hub().taskManager) hub().taskManager->report(TaskType::animalHunted);
    } else if (!isPredator()) {
        reportKill(death == Death::preyedOn ? killKind::animalByAnimal : killKind::animalByPlayer);
    }
}

} // namespace redoubt
