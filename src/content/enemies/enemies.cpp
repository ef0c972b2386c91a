/*
 * Ties enemy names to the functions that build them, and holds the helpers those builders share.
 * installEnemies registers the builders, and prefetchEnemy maps a wave's record to the same groups
 * so that the model can be read early.
 */
#include "content/enemies/enemies.h"

#include "content/effects/effects.h"
#include "content/enemies/builders.h"
#include "content/layers.h"
#include "content/theme/theme.h"
#include "platform/assets/model_asset.h"
#include "platform/core/format.h"

namespace redoubt {

void installEnemies() {
    // The type is captured by value, since the loop variable is gone by the time a template is
    // built.
    for (int type = 1; type <= 5; ++type)
        registerTemplate(format("EnemyModels/1/{}", type), [type](SceneObject& root) { buildSoldier(root, type); });
    registerTemplate("EnemyModels/2/1", buildTank);
    registerTemplate("EnemyModels/3/1", buildHumvee);
    registerTemplate("EnemyModels/4/Helicopter1", buildHelicopter);
}

// The id must not be empty, as its first character is read at once. "1_3_2" gives group 1 and type
// 3; a bare "1" gives type 0 and fetches nothing. The other groups ignore the type.
void prefetchEnemy(std::string_view modelId) {
    // As the waves find the templates above: the group, then the type within it.
    const char group = modelId.front(), type = modelId.size() > 2 ? modelId[2] : 0;
    if (group == '1' && type >= '1' && type <= '5') prefetchModel(soldierModel(type - '0'));
    if (group == '2') prefetchModel(tankModel);
    if (group == '3') prefetchModel(humveeModel);
    if (group == '4') prefetchModel(helicopterModel);
}

Model& addEnemyModel(SceneObject& root, std::string_view model) {
    root.setTag("Enemy");
    root.setLayer(layers::enemy);
    return root.add<Model>(model);
}

void addHealthBar(CommonEnemyBehaviour& enemy, float height) {
    enemy.healthSlider = theme::floatingBar(enemy.object(), {0, height, 0});
    enemy.canShowSlider = true;
    enemy.HideBar();
}

void makeHitZone(SceneObject& zone, CommonEnemyBehaviour& enemy, std::string partName, std::string surface) {
    zone.setTag(std::move(surface));
    auto& detector = zone.add<PartDetector>();
    detector.partName = std::move(partName);
    detector.enemyController = enemy;
}

SceneObject& addDormantEffect(SceneObject& parent, std::string_view name, Vec3 position) {
    SceneObject& added = instantiate(effect(name), parent);
    added.setLocalPosition(position);
    // Whoever holds the returned object switches it on when needed.
    added.setActive(false);
    return added;
}

} // namespace redoubt
