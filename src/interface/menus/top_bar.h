/*
 * Declares the menu's top bar, which other code can reach through a shared reference and which
 * also starts the free cash video and pays out for it.
 */
#pragma once

#include <string_view>

#include "interface/menus/free_cash.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Text;

/// The bar over every menu screen: the player's balances, and the way back or out.
class TopBarUiController final : public Component {
public:
    // Set in onAlive, so it is empty until a bar has come alive, and a later bar replaces an
    // earlier one.
    static inline PerRun<Ref<TopBarUiController>> ins;

    Ref<SceneObject> exitBtn;
    Ref<SceneObject> backBtn;
    Ref<Text> coinsCount;
    Ref<Text> cashCount;
    Ref<Text> xpCount;

    void ButtonClicks(std::string_view action);
    void WatchVideo() { requestFreeCashVideo(*this); }
    // The reward type is ignored: each call pays the same way.
    void OnFinished(int /*rewardType*/) { payForVideo(); }

    void updateTopBar();
    void updateTotalCoinsText();
    void updateTotalCashText();
    void updateTotalXpText();

    void showBtnAccordingToScreen(int screenId);
    void ShowBackBtn(bool shown) { backBtn->setActive(shown); }
    void ShowExitBtn(bool shown) { exitBtn->setActive(shown); }

private:
    void onAlive() override { ins() = *this; }
    void onActivate() override;
    void onFirstFrame() override;
    void onDeactivate() override;
};

} // namespace redoubt
