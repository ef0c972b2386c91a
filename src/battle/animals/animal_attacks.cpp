/*
 * Drives an animal's attacks frame by frame through chasePlayer or hunt, between which onFrame
 * chooses. Both run the agent towards the victim, switch to State::attacking within a set distance
 * and then cover the rest by closeIn, without the agent. They share lastAttackTime, which spaces
 * the bites, delays noticing the player and delays the next hunt. A hunt also marks its prey, and
 * endHunt must undo those marks however it ends.
 */
#include <algorithm>

#include "battle/animals/animal_animation.h"
#include "battle/animals/animal_controller.h"
#include "battle/control/game_scene_controller.h"
#include "battle/enemies/battlefield.h"
#include "foundation/game_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

constexpr float secondsBeforeNoticing = 14;
constexpr float noticingRange = 140;
constexpr float bothAttackingStopDistance = 17;
constexpr float secondsBetweenBites = 3.5f;
constexpr float biteDamage = 22;

constexpr float secondsBetweenHunts = 13;
constexpr float huntingRange = 180;
constexpr float huntingSprint = 3; ///< Added to the running speed.
// Catching at 9 but letting go beyond 10 leaves a margin: at 9.5 an attacker goes on attacking,
// while a follower still has to come nearer.
constexpr float catchingDistance = 9;
constexpr float escapingDistance = 10;

} // namespace

// One offset serves both axes, so the guess lies on a diagonal through the player: an offset of 3
// puts it about 4.2 away. Between calls it stays put while the player moves.
void AnimalController::GetPlayerPos() {
    playerPos = playerRig().position() + Vec3(randomRange, 0, randomRange);
}

void AnimalController::chasePlayer() {
    const float distance = distanceTo(playerPos);
    if (now() - lastAttackTime > secondsBeforeNoticing && distance < noticingRange) isAlerted = true;
    // Were its alert to lapse in mid-attack, it would stay where it is and go on biting from any distance.
    if (animalState == State::attacking) isAlerted = true;

    const float stopDistance =
        animalBehaviour == Behaviour::bothAttacking ? bothAttackingStopDistance : refModelMeta.stopAtDistanceToPlayer;
    if (isAlerted && distance >= stopDistance) {
        if (animalState != State::running) runTo(playerPos);
        agent->setDestination(playerPos);
        isfollowingPlayer = true;
    } else if (isAlerted) {
        if (animalState != State::idle && animalState != State::attacking) {
            beginAttack();
            soundAt(object(), anyOf(attackSound));
        }
        turnToFace(object(), playerPos);
    }

    if (animalState != State::attacking) return;
    // When no bite fell in the last 3.5 seconds, the first lands in the very frame the attack
    // begins.
    if (now() - lastAttackTime > secondsBetweenBites) {
        hub().gameSceneController->SetPlayersHealth(biteDamage);
        lastAttackTime = now();
        soundAt(object(), anyOf(attackSound));
    }
    // Steps towards the real player but stays in the circle round playerPos, from which the
    // distance above is measured; outside it the chase would start again.
    closeIn(playerRig().position(), playerPos, stopDistance);
}

void AnimalController::hunt() {
    if (now() - lastAttackTime <= secondsBetweenHunts) return;
    if (!isOtherAnimalPointed) GetTargetAnimal();
    if (!isOtherAnimalPointed) return;
    if (!targetAnimal) return endHunt();

    // MakeDead below calls endHunt on this hunter, which clears targetAnimal, so nothing may use
    // it afterwards.
    const Vec3 prey = targetAnimal->object().position();
    if (animalState != State::attacking || distanceTo(prey) > escapingDistance)
        followPrey();
    else if (now() - animalDetectTime > refModelMeta.attackTime)
        targetAnimal->MakeDead(Death::preyedOn);
    else
        closeIn(prey, prey, escapingDistance);
}

void AnimalController::GetTargetAnimal() {
    if (!isPredator()) return;
    for (const auto& other : findAll<AnimalController>()) {
        if (other->animalID == animalID || other->isPredator() || other->hasDied()) continue;
        if (distanceTo(other->object().position()) >= huntingRange) continue;
        isOtherAnimalPointed = true;
        targetAnimal = other;
        other->Alerted();
        hub().gameSceneController->AnimalPointed();
        return;
    }
}

void AnimalController::followPrey() {
    AnimalController& prey = *targetAnimal;
    // beginAttack may have left the agent disabled with speed 0, so a chase taken up again must
    // set both.
    if (animalState != State::followingAnimal) {
        agent->setEnabled(true);
        agent->speed = refModelMeta.runSpeed + huntingSprint;
        animationCtrl->PlayRunning();
        isfollowingPlayer = true;
        animalState = State::followingAnimal;
    }
    agent->setDestination(prey.object().position());
    if (distanceTo(prey.object().position()) >= catchingDistance) return;

    beginAttack();
    animalDetectTime = now();
    // thisAnimalPointed keeps the caught prey from wandering off or being alerted, so it stands
    // until it is killed or let go.
    prey.isAlerted = false;
    prey.SetIdle();
    prey.thisAnimalPointed = true;
}

/// However the hunt ends, the prey is let go and the danger alert is lifted.
void AnimalController::endHunt() {
    // Another hunter may be attacking the same prey, which must then stay held.
    if (targetAnimal)
        targetAnimal->thisAnimalPointed = std::ranges::any_of(findAll<AnimalController>(), [&](const auto& other) {
            return other.get() != this && other->targetAnimal == targetAnimal && other->animalState == State::attacking;
        });
    targetAnimal = nullptr;
    isfollowingPlayer = isOtherAnimalPointed = false;
    lastAttackTime = now();
    // MakeDead also ends the hunt of a dying predator, which SetIdle would bring back to life.
    if (!hasDied()) SetIdle();
    hub().gameSceneController->AnimalInSafe();
}

void AnimalController::beginAttack() {
    animalState = State::attacking;
    stopAgent();
    animationCtrl->PlayAttackAnim();
}

/// An attack begins some way off. This covers the last metres, so that it is seen to land, but never leaves the
/// circle within which the attack goes on, nor the walkable ground.
void AnimalController::closeIn(Vec3 victim, Vec3 centre, float radius) {
    constexpr float stray = 0.25f;
    turnToFace(object(), victim);
    const Vec3 here = object().position(), flat{1, 0, 1};
    // A victim 4 away on the flat, with a reach of 1.5, leaves a gap of 2.5; height is ignored.
    const float gap = glm::length((victim - here) * flat) - reach;
    const auto mesh = findFirst<NavMesh>();
    if (gap <= 0 || !mesh) return;

    const Vec3 wanted = here + object().forward() * std::min(gap, refModelMeta.runSpeed * frameTime());
    auto next = mesh->nearestPoint(wanted, 2);
    // A nearest point more than 0.25 aside means that the step would leave the mesh, so none is
    // taken.
    if (!next || glm::length((*next - wanted) * flat) > stray) return;
    if (const auto ground = raycast({*next + worldUp, -worldUp}, 2, agent->groundLayers)) next = ground->point;
    if (glm::distance(*next, centre) < radius) object().setPosition(*next);
}

} // namespace redoubt
