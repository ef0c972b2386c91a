/*
 * Gives an animal its tuning and works out its kind from the id in that tuning. setInitials stores
 * the tuning and the starting health before it calls readKind, which reads refModelMeta.
 */
#include "battle/animals/animal_model.h"

#include "battle/enemies/model_id.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

void CommonAnimalModel::setInitials(const AnimalModelMeta& meta, Vec3 destination, int pathIndexRef) {
    AnimalModelMeta fresh;
    logOldLine("Coming");
    fresh.CopyMeta(meta);
    refModelMeta = fresh;
    health = static_cast<float>(refModelMeta.health);
    readKind();
    DestinationPos = destination;
    pathIndex = pathIndexRef;
}

void CommonAnimalModel::readKind() {
    const auto id = readModelId(refModelMeta.modelMetaId);
    // An unreadable id leaves the former values standing.
    if (!id) return;
    animalID = id->kind;
    typeId = id->type;
    behaviourId = id->behaviour;
    if (!hasKnownBehaviour()) return;

    using enum Behaviour;
    // Ids 1 to 4 map to enumerators 0 to 3: 3 gives bothAttacking, which sets both flags.
    animalBehaviour = static_cast<Behaviour>(behaviourId - 1);
    canFollowPlayer = animalBehaviour == attackOnPlayer || animalBehaviour == bothAttacking;
    canFollowAnimal = animalBehaviour == bothAttacking || animalBehaviour == attackOnAnimalsOnly;
}

} // namespace redoubt
