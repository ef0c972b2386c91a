#pragma once

#include "interface/menus/free_cash.h"
#include "interface/menus/language.h"
#include "platform/audio/sound_clip.h"

namespace redoubt {

class LoadingGamePlay;

/// The main menu's panel: turns its buttons into screens, links, rewards and the first battle.
class MainMenuUIController final : public LanguageChooser {
public:
    static inline PerRun<Ref<MainMenuUIController>> ins;

    SoundClip clickClip;
    /// Offers the free-cash video.
    Ref<SceneObject> watchAdPanel;
    Ref<LoadingGamePlay> loadingGamePlay;

    void ButtonClick(std::string_view action);

    /// Opens mission selection, where the action "Play" goes to the stages.
    void Play();
    void ExitPressed();
    /// Asks the host for a rewarded video, which ends in the action "WatchVideo".
    void SetVideo();
    /// Asks the advert facade for one instead.
    void WatchVideo();
    void OnFinished(int /*rewardType*/) { payForVideo(); }
    void ratePressed();
    void moreGamesPressed();
    void settingPressed();
    void InfosPressed() { settingPressed(); }
    void ShowRateUs();
    void showBanner();
    void setLanguage();

private:
    void onAlive() override;
    void onActivate() override;
    void onDeactivate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void continueCampaign();
};

} // namespace redoubt
