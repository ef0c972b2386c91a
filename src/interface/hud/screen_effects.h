#pragma once

#include <vector>

#include "platform/ui/tween.h"

namespace redoubt {

/// Flashes one of its overlays when the player is hurt, at most once in 2.5 seconds.
class PlayerDamageEffect final : public Component {
public:
    std::vector<Ref<OpacityGroup>> cg;

    void Showeffect();

private:
    void onFirstFrame() override;
    Routine flash(Ref<OpacityGroup> overlay);

    int id_ = 0;
    float lastShown = 0;
};

/// Fades its overlays in one after another, once in a battle, and leaves them up.
class PlayerBloodEffect final : public Component {
public:
    std::vector<Ref<OpacityGroup>> cg;

    void Showeffect();

private:
    Routine spread();

    bool shown = false;
};

/// Pops its badge in whenever it is shown.
class EnemyBadgeScaler final : public Component {
public:
    Ref<PositionTween> pos;
    bool shouldDisable = false;

private:
    void onAlive() override { scale = object().get<ScaleTween>(); }
    void onActivate() override;
    void onDeactivate() override;

    Ref<ScaleTween> scale;
};

/// Blinks its object's opacity group.
class TextAlphaChanger final : public Component {
public:
    float speed = 5;
    bool forward = false;

private:
    void onAlive() override { cg = object().get<OpacityGroup>(); }
    void onFrame() override;

    Ref<OpacityGroup> cg;
};

/// Holds the game still for as long as it is active.
class TimeScaleOnEnable final : public Component {
    void onStep() override { setTimeScale(0); }
};

class TimeScaleDisabler final : public Component {};

} // namespace redoubt
