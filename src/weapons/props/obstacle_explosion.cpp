/*
 * Wears an obstacle down and removes it once its health is gone. setDamage leads to ShowEffect,
 * which either books the removal or starts blast(), and that one hides the object, waits for the
 * area damage and only then removes it.
 */
#include "weapons/props/obstacle_explosion.h"

#include "battle/enemies/common_enemy_behaviour.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "weapons/projectiles/area_damage.h"

namespace redoubt {

void ObstacleExplosion::setDamage(float value) {
    if (destroyed) return;
    health -= value;
    // Set before ShowEffect, so that damage arriving during the blast returns at the top and
    // starts no second one. Exactly 0 counts: hits of 60 and 40 use up a health of 100.
    destroyed = health <= 0;
    if (destroyed) ShowEffect();
}

void ObstacleExplosion::ShowEffect() {
    if (particleEffect) {
        instantiate(particleEffect, object().position(), object().rotation()).destroyAfter(3);
        if (const auto sounds = hub().soundController) sounds->PlayBlastSound();
    }
    Explosive ? start(blast()) : object().destroyAfter(0.1f);
}

Routine ObstacleExplosion::killEnemy(Ref<CommonEnemyBehaviour> enemy) {
    logOldLine("coming in routine");
    co_await seconds(0.1f);
    // The enemy may have gone during the wait, so it is tested here and not before.
    if (enemy) enemy->ApplyDamage(200, "normal", 0.3f, true);
}

Routine ObstacleExplosion::blast() {
    // A blast among many enemies lasts seconds, and what cannot be seen must not stop bullets meanwhile.
    for (const auto& mesh : object().getAllInChildren<MeshRenderer>()) mesh->setEnabled(false);
    for (const auto& collider : object().getAllInChildren<Collider>()) collider->setEnabled(false);

    const Blast barrel{.radius = ExplosionRadius, .manner = Blast::Manner::barrel};
    Routine damage = areaDamage(object().position(), barrel);
    co_await damage;
    co_await nextFrame();
    object().destroyAfter(0.1f);
}

} // namespace redoubt
