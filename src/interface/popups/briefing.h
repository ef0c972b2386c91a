#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Slider;
class Text;
class Widget;

/// The briefing that is shown before a battle.
class LevelDescriptionPanel final : public Component {
public:
    Ref<Text> descriptionText;
    Ref<Text> levelHeading;
    Ref<Slider> sensitivity;
    Ref<Widget> tapToContinue;
    Ref<Widget> topBar;
    Ref<Widget> levelNumber;
    Ref<Widget> levelNumberScale;

    void setDescription(std::string text);
    void sensitivityChanged();

private:
    void onAlive() override;
    void onFirstFrame() override;
    void onDeactivate() override;
    void showDescription();
};

/// Types out the text on its object, letter by letter, each time it is shown.
class typewriter final : public Component {
public:
    float delay = 0.3f;
    bool shouldStoreLocal = false; ///< Puts the whole text back when hidden.
    bool playSound = false;

    Routine PlayText();

private:
    void onAlive() override;
    void onActivate() override;
    void onDeactivate() override;

    Ref<Text> txt;
    std::string story;
};

} // namespace redoubt
