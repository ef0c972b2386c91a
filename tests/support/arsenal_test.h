#pragma once

#include "battle/enemies/common_enemy_behaviour.h"
#include "content/hud/hud.h"
#include "support/runtime_test.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

/// Adds up the "Damage" messages that reach its object.
class DamageLog final : public Component {
public:
    float total = 0;

private:
    void Damage(float damage) { total += damage; }
    void onMessage(const Message& message) override { message.answer("Damage", *this, &DamageLog::Damage); }
};

/// The real walker and display on level ground, looking along +z, with automatic fire off and no battle.
class ArsenalTest : public RuntimeTest {
protected:
    ArsenalTest();

    static int idOf(std::string_view key);
    /// Hands out that weapon and a knife to switch to, and waits until the weapon is drawn.
    void arm(std::string_view key, int clip, int reserve);
    void waitUntilDrawn() { runFor(1.6f); }
    /// Asks for the next weapon, and waits until that is drawn.
    void cycle();

    void hold(std::string_view button, bool down = true);
    void tap(std::string_view button);

    template <class Kind>
    Kind& inHand() {
        return *inventory->Weapons[inventory->currentWeapon]->get<Kind>();
    }
    std::string ammoText() const;

    /// An enemy the size of a wall, too healthy to die, that also logs "Damage".
    CommonEnemyBehaviour& addTarget(float distance);
    static float harmTo(const CommonEnemyBehaviour& target);

    Hud hud;
    Ref<SceneObject> walker;
    Ref<weaponselector> inventory;
};

} // namespace redoubt
