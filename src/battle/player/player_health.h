#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Takes the hits on a rig and passes them to the battle, which keeps the player's real health and armour.
class PlayerHealth final : public Component {
public:
    enum class PlayerType { character, tank };

    float health = 100; ///< Only a tally of this body's own hits.
    bool player_die = false;
    PlayerType selectedType = PlayerType::character;

    void DamagePlayer(float damagValue, bool via_tank);
    /// Passes the hit on as it is, dead or not.
    void DamagePlayer1(float decreasingAmount);
    void resetPlayerHealth() { health = 200; }
    void Damage(int damaghValue, bool /*last_Lion*/) { health -= damaghValue; }

private:
    void onAlive() override;
};

} // namespace redoubt
