#pragma once

#include <optional>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class AudioSource;
class FPSCommonWeaponSpecs;
class Slider;
class Text;
struct GunItem;

/// The walker's inventory: which weapons it owns, their reserves, its grenades, and what the display says of them.
/// It keeps one weapon active, and talks to that one by messages.
class weaponselector final : public Component {
public:
    /// The reserve of a weapon that has no ammunition to show.
    static constexpr int noFigure = -1;

    // By gun id.
    std::vector<Ref<SceneObject>> Weapons;
    std::vector<bool> HaveWeapons;
    std::vector<int> WeaponsAmmo;

    int currentWeapon = 0;
    std::vector<int> unlockedGunsIds;
    int grenade = 0;
    float lastGrenade = 0; ///< Since the scene loaded.
    int currentammo = 10;  ///< The weapon in hand writes its clip here.
    float selectInterval = 2;
    bool canswitch = true;
    bool hideweapons = false;
    bool isZoomed = false;

    SoundClip switchsound;
    Ref<AudioSource> myaudioSource;
    Ref<Text> ammotext, grenadetext;
    Ref<SceneObject> AIM;
    Ref<SceneObject> SniperAim; ///< May be empty, as may the slider.
    Ref<Slider> zoomSlider;

    /// Hands out a stage's guns, and draws the first.
    void SetDefaultGuns(const std::vector<GunItem>& guns);
    /// Hands out the guns bought in the store, with their upgrades, and draws the last.
    void setUnlockedGuns();
    void setHaveWeapons();
    void AddWeapon(int gunId);
    void AddWeaponWithAmmos(int gunId, int bullets, int clipSize);

    int currentReserve() const { return WeaponsAmmo.at(currentWeapon); }
    /// False while a gun is being drawn for the first time, and has yet to hand its reserve in.
    bool knowsCurrentReserve() const;
    void InitCurrentWeaponAmmo(int amount) { WeaponsAmmo.at(currentWeapon) += amount; }
    void UpdateCurrentWeaponAmmo(int amount) { WeaponsAmmo.at(currentWeapon) = amount; }
    /// Adds to a reserve.
    void PickAmmo(int gunId, int amount);
    void SetAmmo(int gunId, int amount) { PickAmmo(gunId, amount); }
    void AddWeaponAmmos(int amount) { PickAmmo(currentWeapon, amount); }

    void playSwithSound();
    void showAIM(bool shown) { AIM->setActive(shown); }
    void ZoomPressed();
    void ShowSniperAim();
    /// For the zoom slider.
    void OnValueChanged();

private:
    void onAlive() override;
    void onFrame() override;
    void onMessage(const Message& message) override;

    Ref<FPSCommonWeaponSpecs> specsOf(int gunId) const;
    void drawFirstUnlocked();
    bool own(int gunId);

    void showFigures();
    void switchOnRequest();
    int nextOwned(int direction) const;
    void switchTo(int gunId);
    Routine selectWeapon(int gunId);
    Routine hidecurrentWeapon(int gunId);
    Routine unhidecurrentWeapon(int gunId);
    void bringOut(int gunId);
    void lowerScope();

    float nextselect = 2;
    int previousWeapon = 0;
    bool oldhideweapons = false;
    bool firstFired = false;
    std::optional<std::pair<int, int>> shownFigures_;
};

} // namespace redoubt
