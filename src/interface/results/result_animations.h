#pragma once

#include <array>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/ui/widget.h"

namespace redoubt {

/// The opening of a won stage's result: bars, badge and stars come in, make way, and start the reward rows.
class CompleteAnimationController final : public Component {
public:
    Ref<Widget> top;
    Ref<Widget> bottom;
    Ref<Widget> badge;
    Ref<Widget> textDesc;
    std::array<SoundClip, 2> completeClips; ///< For the start and for the badge.
    Ref<SceneObject> callBackRoot;
    Ref<OpacityGroup> middleBg;
    Ref<OpacityGroup> bg;
    std::array<Ref<Widget>, 3> stars;

    Routine PlayAnimation();
    Routine PlayReverseAnimation();
    Routine PlayBgAlpha();
    void PlayStars();
    void PlayStarSound();
    void SetCallBack();

private:
    void onAlive() override;
    void onActivate() override;
    void onDeactivate() override;
    void playClip(int index);
    void showBadge();
    void showStar(int index);

    Vec2 bottomDefaultPos;
    Vec2 TopBarDefaultPos;
    Vec3 badgeScaleDefault;
};

/// Lights the particles of the complete screen's buttons.
class LevelCompleteUIAnimation final : public Component {
public:
    int animation_value = 0; ///< Only 1 shows the particles.
    Ref<SceneObject> LvlPanel;
    std::array<Ref<SceneObject>, 2> particles;

    void OnCrossClick() { LvlPanel->setActive(false); }

private:
    void onActivate() override { start(showParticles()); }
    void onDeactivate() override;
    Routine showParticles();
};

class ObjectiveAnimationHandler final : public Component {
public:
    Ref<SceneObject> obj_panel;

    void OnCrossClick() { obj_panel->setActive(false); }
};

/// A turntable that brings a model round to a fixed angle.
class AnimationController final : public Component {
public:
    Ref<SceneObject> player;
    bool can_move = true;
    float target = -130;

    void PlayWinAnimation();

private:
    void onFrame() override;
};

} // namespace redoubt
