#pragma once

#include "interface/menus/link_screen.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

class Text;

/// Counts the visits to the main menu, and asks for a rating at ever longer intervals.
class RateUsController final : public LongLived<RateUsController> {
public:
    int showAfter = 3;
    int triggerCount = 0;

    /// Counts a visit, and opens the template "RateUsScreen" over `parent` when one is due.
    void showWindow(SceneObject& parent);

private:
    void onAlive() override;
};

/// The window that asks for a rating.
class RateUsScreen final : public LinkScreen {
public:
    Ref<Widget> top;
    Ref<Widget> bottom;
    Ref<SceneObject> textDesc;
    Ref<Text> desc;

    void YesPressed() { RateUsPressed(); }
    void NoPressed();
    void ExitClicked(std::string_view action);
    void PlayAnimation();

private:
    void onAlive() override { rememberPlaces({top, bottom, hotGames}); }
    void onActivate() override { PlayAnimation(); }
    void onFrame() override;
    void onDeactivate() override;

    void hideQuestion();
};

} // namespace redoubt
