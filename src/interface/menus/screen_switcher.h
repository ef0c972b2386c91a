#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class OpacityGroup;

/// The screen ids: each panel's place in the switcher's list.
struct MenuScreen {
    enum Id {
        mainMenu,
        missionSelection,
        stageSelection,
        settings,
        exit,
        loading,
        store,
        dailyBonus,
        weaponShop,
        prizeWheel,
        dailyTasks,
        count,
    };
};

/// Fades its overlay in or out, each time that becomes active.
class ScreenFader final : public Component {
public:
    bool isForward = true; ///< From clear to opaque.
    float speed = 0.04f;   ///< Seconds between two steps.
    bool autoHide = false;

private:
    void onAlive() override;
    void onActivate() override { start(fade()); }
    void onDeactivate() override { rewind(); }

    void rewind();
    Routine fade();

    Ref<OpacityGroup> cg;
};

/// Shows one of the menu's panels at a time, and knows where the back button and Escape lead from each.
class UIScreensHandler final : public Component {
public:
    std::vector<Ref<SceneObject>> allScreens;
    int screenId = MenuScreen::mainMenu;
    Ref<ScreenFader> screenFader;

    void setScreen(int id);
    /// `id` is where to go from a screen that has no way back of its own.
    void BackPressed(int id);

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Switches the open menu scene to that screen.
void showMenuScreen(int id);

} // namespace redoubt
