/*
 * Sorts the kinds of a plan into props, pick-ups and objectives, and builds each on an object that
 * the caller supplies. The builders do not test the kind again, so callers have to use the
 * matching test first.
 */
#include "content/stages/stage_things.h"

#include "battle/stage/stage_dressing.h"
#include "content/effects/effects.h"
#include "content/places/scenery_props.h"
#include "content/props/destructibles.h"
#include "content/stages/stage_plan.h"
#include "content/weapons/pickups.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace redoubt {

bool isProp(std::string_view kind) {
    return isDestructible(kind) || isSceneryProp(kind);
}

bool isPickup(std::string_view kind) {
    return kind == "ammo" || kind == "grenade" || kind == "gun";
}

bool isObjective(std::string_view kind) {
    return kind == "radio_mast" || kind == "fuel_tank" || kind == "ammo_dump";
}

void buildProp(SceneObject& object, const ThingPlan& plan) {
    if (isDestructible(plan.kind))
        buildDestructible(object, plan.kind);
    else
        addSceneryProp(object, plan.kind);
}

void buildPickup(SceneObject& object, const ThingPlan& plan) {
    // Whatever is neither gun nor ammo becomes a grenade, so a kind added to isPickup needs a
    // branch here too.
    const Template pickup = plan.kind == "gun"    ? gunPickup(plan.gun, plan.unlocks)
                            : plan.kind == "ammo" ? ammoPickup()
                                                  : grenadePickup();
    pickup.build(object);
}

void buildObjective(SceneObject& object, const ThingPlan& plan) {
    object.setTag("metal");
    object.add<SpecialTaskObject>().health = plan.health;

    SceneObject& whole = object.addChild("Whole");
    // The collider is the box around all the meshes: two that span -1 to 1 and 0 to 3 along x give
    // a width of 4, centred at 1. It sits on the object itself, not on the whole or the wreck.
    Bounds bounds;
    for (const ModelNode& node : whole.add<Model>("props/" + plan.kind).asset().nodes)
        for (const MeshData& mesh : node.meshes) bounds.include(mesh.bounds);
    object.add<BoxCollider>(bounds.size(), bounds.centre());

    SceneObject& wreck = object.addChild("Wreck");
    // The fire hangs on the wreck, so both stay hidden until the wreck is switched on.
    wreck.add<Model>("props/" + plan.kind + "_broken");
    instantiate(effect("fire"), wreck).setLocalPosition({0, 0.8f, 0});
    wreck.setActive(false);

    auto& look = object.add<ObjectiveWreck>();
    look.whole = whole;
    look.wreck = wreck;
    look.blast = effect("explosion_large");
}

} // namespace redoubt
