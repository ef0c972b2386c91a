#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class Text;

/// A weapon panel with four pages, for the body or the tank: machine gun, rockets, air strike and health packs.
/// It fires the rig's launchers, but only counts the strikes and packs.
class WeaponSwitcher final : public Component {
public:
    enum class playerType { Character, Tank };

    playerType currentPlayer = playerType::Character;
    Ref<SceneObject> Tank, Player;
    Ref<SceneObject> machine_gun, rockets, air_strike_pack, health_;
    Ref<SceneObject> left, right;
    Ref<SceneObject> skip_btn, ammo_finish, storePanel, joystic, joystic2;
    Ref<Text> label, ammosLeft, airstrike_Left, health_left;

    bool can_rocketFire = true;
    bool is_Joystic1 = true; ///< Which stick the store hid.
    bool canFire = false;
    int rocket_limit = 0;
    int air_strike_limit = 0;
    int health_refil_limit = 0;

    void setPlayer_asCharacter() { currentPlayer = playerType::Character; }
    void setPlayer_asTank() { currentPlayer = playerType::Tank; }
    void leftClick();
    /// On the rocket page it fires one.
    void rightClick();
    void OnPressedState();
    void OnReleaseState() { canFire = false; }
    void Fire() { check_Fire_pos(); }
    void airstrike_fire();
    void health_consume();
    void selectSotre();
    void disableSorePopUp() { ammo_finish->setActive(false); }
    void disableStorePOP() { disableSorePopUp(); }
    void Skip_btnListener() { skip_btn->setActive(false); }
    void enable_rocket() { can_rocketFire = true; }
    void check_Fire_pos();
    void check_Missile_pos() { launch(0); }

private:
    void onAlive() override;
    void onFrame() override;
    void showPage(const Ref<SceneObject>& page, std::string title);
    void fireRocket();
    /// Lowers a counter and its saved stock, or opens the store if it is empty.
    void spend(int& limit, Text& counter, std::string_view key, std::string_view logPrefix);
    void launch(int index);

    float fireTimer = 0;
};

} // namespace redoubt
