#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// What a stage places itself, rather than bringing it in waves. Each is built on a root that is still switched off.
namespace redoubt {

class SceneObject;

struct GunPostTuning {
    float health = 450;
    float damage = 1;
    float delayTime = 2;     ///< Seconds before it opens fire.
    float attackTime = 0.9f; ///< Seconds between its shots.
};

void buildGunPost(SceneObject& root, const GunPostTuning& tuning);

/// The names in data/animals.yaml.
std::vector<std::string> animalSpecies();
bool isAnimalSpecies(std::string_view name);
/// It needs a `NavMesh` in the scene, and sets out for `destination` when the battle starts.
void buildAnimal(SceneObject& root, std::string_view species, Vec3 destination);

} // namespace redoubt
