#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class AllGameControllers;
class GiftUIController;
class Image;
class NewFPSWeaponsUIController;
class OpacityGroup;
class PlayerAnimationHandler;
class PlayerBloodEffect;
class PlayerDamageEffect;
class RunTimePopHandler;
class Text;

/// The battle's heads-up display. It owns every panel of a battle, shows what the battle pushes into it, and runs the
/// commands that the on-screen controls send.
class UIController final : public Component {
public:
    Ref<Text> limitedMissilesCountText;
    Ref<Text> airStrikeCountText;
    Ref<Text> mediPackCount;
    Ref<Text> gernadesCount;
    Ref<Text> levelProgressCount;
    Ref<Text> LevelProgressTotalCount;
    Ref<Text> lvlNumb;
    Ref<Text> gameTime;

    Ref<Image> playerHealthSlider;
    Ref<Image> playerArmourSlider; ///< Its parent is the armour bar that is shown and hidden.
    Ref<Image> missionStats;

    Ref<SceneObject> loading;
    std::vector<Ref<SceneObject>> allControllersUI; ///< By rig id.
    Ref<SceneObject> introPanel;
    Ref<SceneObject> withoutIntro;
    Ref<SceneObject> descriptionPanel;
    Ref<SceneObject> levelCompleteUI;
    Ref<SceneObject> levelFailedUI;
    Ref<SceneObject> retryUI;
    Ref<SceneObject> pauseUI;
    Ref<SceneObject> storeUI;
    Ref<SceneObject> storePopUpUI;
    Ref<SceneObject> fader;

    Ref<SceneObject> playerArmourButton;
    Ref<SceneObject> AddBulletsBtn;
    Ref<SceneObject> reloadingFiller;
    Ref<SceneObject> reloadingBtn;
    Ref<SceneObject> dangerAlert;
    Ref<OpacityGroup> enemyBadge;
    Ref<OpacityGroup> shotTextBadge; ///< Its object carries the text, and its parent is shown and hidden.

    Ref<RunTimePopHandler> runtimePopUp;
    Ref<GiftUIController> GiftUI;
    Ref<PlayerDamageEffect> playerDamageEffect;
    Ref<PlayerBloodEffect> playerBloodEffect;
    Ref<NewFPSWeaponsUIController> refNewWeapon;

    // The third-person body, and the two guns that it carries.
    Ref<PlayerAnimationHandler> playerAnimator;
    std::vector<Ref<SceneObject>> guns;
    int gunId = 0;

    Ref<AllGameControllers> refAllGameControllers;
    bool isFire = false;
    bool healthDown = false;
    float armourVal = 100; ///< The full strength of the selected armour.
    int gernadesVal = 5;
    float gernadePressTime = 0;
    int count = 0; ///< Drags in progress.

    // Panels

    void showLoading() { loading->setActive(true); }
    void HideLoading() { loading->setActive(false); }
    void ShowIntroPanel() { introPanel->setActive(true); }
    void ShowWithOutIntroPanel();
    void ShowDescriptionPanel(std::string text);
    /// Closes the briefing and starts the battle.
    void hideDescriptionpanel();
    void enableMainControls();
    void EnableCurrentControllerUI() { currentPanel().setActive(true); }
    void DisableCurrentControllerUI() { currentPanel().setActive(false); }
    void ShowCurrentControllerJoystick(bool show);
    void DisabLeAllControls();

    void showRetryPopUp() { retryUI->setActive(true); }
    void showFailedPopUp() { fader->setActive(true); }
    void showCompletePopUp();
    void ShowLevelCompleteUI();
    void ShowLevelFailedUI();
    void showStore() { storeUI->setActive(true); }
    void hideStore();
    void GiftCB();
    void updateUIAfterGift() { UpdateAllLabels(); }

    // Figures and signs

    void setTime(std::string time, bool alert = false);
    void setHealth(float health);
    void setArmourHealth(float armour);
    void showArmourBar();
    void hideArmourBar();
    void setMissionStats(float share);
    void setMissionStatsCount(int current, int total);
    void UpdateAllLabels();
    void updateAirStrikeCount();
    void updateMediPackCount();
    void updateGernadeCount();
    void updateLimitedMissileCount();

    void showShotTypeText(std::string text);
    void disableShotText();
    void disableBadge();
    void ShowDangerAlert();
    void HideDangerAlert();
    void showDamageEffect();
    void showBloodEffect();
    void showReloadingBtn() { reloadingBtn->setActive(true); }
    void hideReloadingBtn() { reloadingBtn->setActive(false); }
    void showReloadingGunFiller() { reloadingFiller->setActive(true); }
    void AlertBullets(bool alert);
    void ShowRunTimePopup(int id);
    void ShowRunTimePopup(std::string message);
    /// Holds the battle until the player confirms, and then sends `sender` "EventreceiverCB".
    void ShowRunTimePopup(std::string message, SceneObject& sender);

    // Commands

    void ButtonClicks(std::string_view method);
    void RocketFired(int refId);
    void RocketFiredFormLimited();
    void GernadeFired();
    void ShowStorePopUp(int id = 0);
    void storePopUpCancel(int id = 0);
    void OpenInApp();
    void AddAmmos();
    void GiveGift(int id);
    void GiveGiftVideo(int id);
    void changeController();
    void WeaponSwitcher(int idToSwitch);
    void MovementTapped(std::string_view direction);
    void crouchTapped();
    void DragDown();
    void DragUp();

private:
    void onAlive() override;
    void onFirstFrame() override;
    void onFrame() override;

    SceneObject& currentPanel() const;
    void initialiseUI();
    void scaleArmourBar(int armour);
    void setInitialMissionStats();
    void playAlertSound();
    void showResult(SceneObject& screen);

    void ChangeGun();
    void checkAvailableRockets();
    void checkGernadeCountTofire();
    void AirstrikeCalled();
    void MediPackTapped();
    void ShowPauseUI();
    void putOnArmour();
    /// The missiles in either stock.
    static int missilesInStock();
};

} // namespace redoubt
