/*
 * Looks visual effects up by name in one table, which is merged from the impact, fire and weapon
 * recipes.
 */
#include "content/effects/effects.h"

#include "content/effects/ingredients.h"
#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

const effects::Recipes& recipes() {
    // Built on first use and kept until the program ends. `merge` leaves out names that are
    // already present, so on a duplicate the earlier table wins.
    static const effects::Recipes all = [] {
        effects::Recipes merged = effects::impactRecipes();
        merged.merge(effects::fireRecipes());
        merged.merge(effects::weaponRecipes());
        return merged;
    }();
    return all;
}

} // namespace

Template effect(std::string_view name) {
    const auto found = recipes().find(name);
    if (found == recipes().end()) throw FatalError(format("There is no effect \"{}\"", name));
    return {std::string(name), found->second};
}

std::vector<std::string_view> effectNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

} // namespace redoubt
