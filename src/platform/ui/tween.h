#pragma once

#include <functional>
#include <vector>

#include "platform/ui/easing.h"
#include "platform/ui/graphic.h"

namespace redoubt {

/// One change over time, from whatever the value is when the tween's turn comes.
struct Tween {
    using Apply = std::function<void(float progress)>;

    float seconds = 0;
    Ease ease = Ease::linear;
    std::function<Apply()> begin;
    std::function<void()> done;

    /// The same tween, calling `call` when it has arrived.
    Tween then(std::function<void()> call) &&;
};

namespace tween {
/// To an anchored position.
Tween move(Widget& widget, Vec2 to, float seconds, Ease ease = Ease::linear);
Tween moveX(Widget& widget, float to, float seconds, Ease ease = Ease::linear);
Tween moveY(Widget& widget, float to, float seconds, Ease ease = Ease::linear);
Tween scale(SceneObject& object, float to, float seconds, Ease ease = Ease::linear);
Tween fade(OpacityGroup& group, float to, float seconds, Ease ease = Ease::linear);
Tween fade(Graphic& graphic, float to, float seconds, Ease ease = Ease::linear);
Tween pause(float seconds);
} // namespace tween

enum class TweenClock { game, real };

/// Plays the tweens one after another, beside any others. They stop when the owner is hidden or destroyed.
void playTweens(Component& owner, std::vector<Tween> sequence, TweenClock clock = TweenClock::game);
void stopTweens(const Component& owner);

/// A change between two fixed values that is set up with the scene and can be played either way.
class TweenPlayer : public Component {
public:
    float seconds = 0.3f;
    Ease ease = Ease::linear;
    TweenClock clock = TweenClock::game;

    /// Each goes on from where the tween stands.
    void playForward() { playTo(1); }
    void playBackward() { playTo(0); }
    /// Stops, and jumps to the start.
    void rewind();

private:
    virtual void show(float share) = 0;
    void playTo(float end);
    void moveTo(float progress);

    float progress_ = 0;
};

/// Between two anchored positions.
class PositionTween final : public TweenPlayer {
public:
    Vec2 from{0}, to{0};

private:
    void show(float share) override;
};

class ScaleTween final : public TweenPlayer {
public:
    float from = 0, to = 1;

private:
    void show(float share) override;
};

/// Between two z angles.
class RotationTween final : public TweenPlayer {
public:
    float from = 0, to = 360;

private:
    void show(float share) override;
};

} // namespace redoubt
