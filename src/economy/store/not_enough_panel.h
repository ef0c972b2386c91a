#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class StoreUIController;
class Widget;

/// Tells the player that they cannot pay, and offers a rewarded video.
class NotEnoughCreditUI final : public Component {
public:
    // Where the two bars come to rest.
    static constexpr float leftBarX = 394;
    static constexpr float bottomBarY = 34;

    Ref<Widget> leftBar, bottomBar;
    Ref<Widget> crossBtn, videoBtn;

    void WatchVideo();
    void Cancel() { object().destroy(); }

private:
    void onActivate() override;
    void onDeactivate() override;
    void arrive();

    Vec2 leftBarDefaultPos, bottomBarDefault;
};

/// A variant that stays in its scene, and leaves the store when it is accepted.
class NotEnoughCoinsUI final : public Component {
public:
    Ref<StoreUIController> storeScreen;
    Ref<SceneObject> rewardWindow;

    void okPressed();

private:
    void onDeactivate() override;
};

/// Closes an advert offer on the Escape key.
class WatchAdScript final : public Component {
public:
    void DisableMe() { object().setActive(false); }

private:
    void onFrame() override;
};

} // namespace redoubt
