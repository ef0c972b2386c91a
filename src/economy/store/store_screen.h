#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class LoadingGamePlay;
class StoreManager;
class Text;

/// Sells medical packs and armour for cash, and missiles and air strikes for coins, on a tab each.
class StoreUIController final : public Component {
public:
    /// The positions of the armour buttons' faces and captions.
    enum ArmourState { owned, worn, forSale };

    std::vector<Ref<SceneObject>> storeScreens;
    std::vector<Ref<SceneObject>> selectedPanel; ///< A tab highlight for each of `storeScreens`.
    int storeScreenId = 0;
    int previousScreenId = 0;

    Ref<Text> mediPackTotalCount, missilePackTotalCount, airStrikePackTotalCount;

    Ref<Text> mediPackSingleCost, mediPackSingleValue;
    std::vector<Ref<SceneObject>> mediItemsBig, mediSelectedItem;
    int mediPackIndex = 0;

    std::vector<Picture> armourEquippedTextures;
    std::vector<Ref<SceneObject>> armourEquppedText;
    std::vector<Ref<Image>> armourEquipBtns; ///< A small face for each armour.
    Ref<Image> armourEquipBtnNew;            ///< The face of the shown armour's action button.
    Ref<Text> armourPackSingleCost, armourSingleValue;
    std::vector<Ref<SceneObject>> armourItemsBig, armourSelectedItem;
    int armourPackIndex = 0;

    Ref<StoreManager> refStoreManager;
    Ref<SceneObject> continueBtn;
    bool checkForTimescale = false; ///< Leaving has to set the battle going again.
    bool isGamePlay = false;
    Ref<LoadingGamePlay> loadingGamePlay;

    void MainScreenitemClicked(int screenId);

    void MediPackClicked(int offer);
    void MediPackRightClicked();
    void MediPackLeftClicked();
    void MediPackBuyClicked();
    void MissilePackClicked(int offer);
    void AirStrikePackClicked(int offer);

    void ArmourPackClicked(int armour);
    void ArmourRightClicked();
    void ArmourPackLeftClicked();
    /// Wears the shown armour, buying it first if need be.
    void ArmourPackBuyClicked();

    void BackClicked();
    void ContinuePressed();
    void startClicked();

    /// Refreshes the three stocks.
    void UpdateUI();
    /// Opens the not-enough panel, also while the store is hidden.
    void notEnoughCoins();
    void OpenInApp(bool frozeTheBattle);

private:
    void onAlive() override;
    void onActivate() override;
    void onFrame() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

    void SetInitialValues();
    void switchTo(int screenId);
    void showMediPack();
    void showArmour();
    ArmourState stateOf(int armour) const;
    void buyForCoins(int price, void (StoreManager::*give)(int), int count);

    std::int64_t openedOnFrame_ = -1;
};

class StoreAnimationController final : public Component {};

} // namespace redoubt
