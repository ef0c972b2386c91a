#pragma once

#include <optional>

#include "battle/animals/animal_model.h"

namespace redoubt {

class AnimalAnimationController;
class NavAgent;

/// A wild animal. It wanders, rests and flees from noise; by its kind it also bites the player or hunts other animals.
class AnimalController final : public CommonAnimalModel {
public:
    static constexpr float corpseSeconds = 8;

    Ref<AnimalAnimationController> animationCtrl;
    Ref<NavAgent> agent;
    bool isfollowingPlayer = false; ///< Chasing the player or a prey.
    bool isAlerted = false;
    bool isGameOver = false;
    bool isGameStarted = false;
    float lastAttackTime = 0;
    float lastStayTime = 0;
    float animalDetectTime = 0; ///< When it reached its prey.
    float positionChangeTime = 0;
    float stayTime = 0;
    float positionChangeTimeConstant = 0; ///< Seconds after which it gives a destination up.
    Vec3 playerPos;                       ///< Where it believes the player to be.
    float randomRange = 0;
    bool isOtherAnimalPointed = false; ///< It has a prey.
    bool thisAnimalPointed = false;    ///< A predator has caught it.
    Ref<AnimalController> targetAnimal;
    /// How near it comes to what it attacks, from its middle.
    float reach = 1.5f;

    void ApplyDamage(float damageVal, std::string_view partName);
    void Alerted();
    void GameStarted();
    void GameOver() { isGameOver = true; }
    void GameRetried();

private:
    enum class Death { shot, shotInHead, preyedOn };

    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDeactivate() override;

    void wander();
    std::optional<Vec3> RandomPoint() const;
    void walkTo(Vec3 destination);
    void runTo(Vec3 destination);
    void moveTo(Vec3 destination, float speed);
    void stopAgent();
    void SetIdle();
    void cancelAlert();
    float distanceTo(Vec3 point) const { return glm::distance(object().position(), point); }

    void GetPlayerPos();
    void chasePlayer();
    void hunt();
    void GetTargetAnimal();
    void followPrey();
    void endHunt();
    void beginAttack();
    void closeIn(Vec3 victim, Vec3 centre, float radius);

    void MakeDead(Death death);
    void reportDeath(Death death);
};

/// A hit zone: passes damage on to its animal, with the name of the part.
class AnimalPartDetector final : public Component {
public:
    std::string partName = "body";
    Ref<AnimalController> animalController;

    void ApplyDamage(float d) { animalController->ApplyDamage(d, partName); }
};

} // namespace redoubt
