/*
 * Puts the ranger's model on a body with the second gun switched off, and returns it with its
 * animation, guns and muzzles in matching order.
 */
#include "content/enemies/ranger.h"

#include "content/enemies/soldier_motion.h"

namespace redoubt {

Ranger buildRanger(SceneObject& body) {
    constexpr std::string_view name = "soldiers/ranger";
    auto& model = body.add<Model>(name);
    model.part("gun_1").setActive(false);
    return {model,
            animateSoldier(body, name, "Gernade"),
            {model.part("gun_0"), model.part("gun_1")},
            {model.part("muzzle_0"), model.part("muzzle_1")}};
}

} // namespace redoubt
