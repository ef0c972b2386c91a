/*
 * Declares the settings screen, which refreshes the language choice on each activation but sets up
 * switches and slider once, on its first frame.
 */
#pragma once

#include "interface/menus/language.h"
#include "platform/render/picture.h"

namespace redoubt {

class Image;
class Slider;

/// The settings screen: music, sound, look sensitivity and language.
class SettingsUIController final : public LanguageChooser {
public:
    // Index 0 is the picture for on, 1 the one for off.
    std::array<Picture, 2> onOffSprite;
    Ref<Image> Sound;
    Ref<Image> Music;
    Ref<Slider> sensitivitySlider;

    void SettingBtnsClicked(std::string_view action);
    void MusicClicked();
    void SoundClicked();
    void sensitivityChanged();
    void setLanguage() { showSavedChoice(); }

private:
    void onActivate() override;
    void onFirstFrame() override { setBtns(); }

    void setBtns();
    void showSwitches();
};

} // namespace redoubt
