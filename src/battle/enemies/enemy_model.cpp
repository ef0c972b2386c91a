/*
 * Fills in an enemy's tuning, either from a catalogue entry through setModelFromParams or from a
 * stage entry through takeTuning. Both pass the model id to setModelId, which splits it into kind,
 * type and behaviour numbers and picks the pattern that the subclasses act on.
 */
#include "battle/enemies/enemy_model.h"

#include "battle/enemies/model_id.h"
#include "battle/stage/enemy_meta.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {
namespace {

EnemyModel::Behaviour behaviourWithId(int id) {
    using enum EnemyModel::Behaviour;
    switch (id) {
        case 2: return idleAndContinuousFire;
        case 3: return moveAndHide;
        case 4: return moveFireMove;
        case 5: return stopAndFireContinuous;
        case 6: return moving;
        case 7: return fireAndHideLeft;
        case 8: return fireAndHideRight;
        case 9: return stopAndFireOnAlert;
        // Number 1 ends up here, as does any number outside 2 to 9.
        default: return idle;
    }
}

} // namespace

void EnemyModel::setModelFromParams(const EnemyModelMeta* meta) {
    if (!meta) return logOldLine("QZ :: EnemyModel is null : Returning");
    refModelMeta.CopyMeta(*meta);
    setModelId(meta->modelMetaId);
    prefabName = meta->prefabName;
    health = targetHealth = startingHealth = static_cast<float>(meta->health);
    damage = meta->damage;
    speed = meta->speed;
    attackTime = meta->attackTime;
    hitFactor = meta->hitFactor;
    delayTime = meta->delayTime;
}

void EnemyModel::setModelId(const std::string& id) {
    modelId = id;
    const auto numbers = readModelId(id);
    // If no numbers can be read, the new id is kept but the kind, type and pattern stay as they
    // were.
    if (!numbers) return;
    enemyId = numbers->kind;
    typeId = numbers->type;
    behaviourId = numbers->behaviour;
    enemyBehaviour = behaviourWithId(behaviourId);
}

void EnemyModel::takeTuning(const EnemyMeta& meta) {
    setModelId(meta.modelId);
    speed = meta.speed;
    attackTime = meta.attackTime;
    damage = meta.damage;
    fireRate = meta.fireRate;
    health = static_cast<float>(meta.health);
    delayTime = meta.delayTime;
    bulletBurst = meta.bulletBurst;
}

void EnemyModel::becomeIdle() {
    enemyBehaviour = Behaviour::idle;
    // Number 1 maps to idle in behaviourWithId, so the number and the pattern still agree.
    behaviourId = 1;
}

} // namespace redoubt
