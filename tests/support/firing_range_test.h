#pragma once

#include "battle/enemies/common_enemy_behaviour.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/props/destructibles.h"
#include "support/physics_test.h"

namespace redoubt {

/// Level ground with the battle's layers and pool, on which to fire real projectiles at dummies.
class FiringRangeTest : public RuntimeTest {
protected:
    static constexpr float dummyHealth = 1000;

    FiringRangeTest() {
        installLayers();
        addGround();
        spawn<ObjectPool>([](ObjectPool& pool) { pool.Entries = projectiles::poolEntries(); });
        step();
    }

    /// An enemy that only takes damage: a box on the ground, and with `withHead` a hit zone at height 1.8.
    static CommonEnemyBehaviour& addDummy(Vec3 feet, bool withHead = false) {
        SceneObject& dummy = objectAt("Dummy", feet);
        dummy.setTag("Enemy");
        dummy.setLayer(layers::enemy);
        dummy.add<BoxCollider>(Vec3(0.6f, 1.5f, 0.4f), Vec3(0, 0.75f, 0));
        auto& enemy = dummy.add<CommonEnemyBehaviour>();
        enemy.health = dummyHealth;
        if (withHead) {
            SceneObject& head = dummy.addChild("Head", {0, 1.8f, 0});
            head.add<SphereCollider>(0.15f);
            auto& zone = head.add<PartDetector>();
            zone.partName = "Head";
            zone.enemyController = enemy;
        }
        return enemy;
    }

    static float harmTo(const CommonEnemyBehaviour& dummy) { return dummyHealth - dummy.health; }

    static Ref<SceneObject> addProp(const std::string& name, Vec3 position) {
        return instantiate({name, [&](SceneObject& prop) { buildDestructible(prop, name); }}, position);
    }

    static Ref<SceneObject> fire(const Template& projectile, Vec3 from, Vec3 at) {
        return instantiate(projectile, from, lookRotation(at - from));
    }
};

} // namespace redoubt
