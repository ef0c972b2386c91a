#pragma once

#include "platform/scene/scene_object.h"

// Movers that carry a bullet along without a body.

namespace redoubt {

/// Flies straight for three seconds, through the player, and goes back to the pool. An older mover, kept under
/// its old name for the templates that name it; the player's bullets are swept by `Damage` and its kin.
class Bullet_FPsTps final : public Component {
public:
    float speed = 0.8f;

private:
    void onActivate() override;
    void onFrame() override;

    float startTime = 0;
};

/// A tracer that harms nothing: it stops where it hits, and goes back to the pool when its life is over.
class Bullet_TpsFps final : public Component {
public:
    int speed = 500;
    float life = 3;
    bool hasHit = false;

    void resendToPool();

private:
    void onActivate() override;
    void onDeactivate() override { cancelCalls("resendToPool"); }
    void onFrame() override;

    Vec3 velocity;
};

/// Flies straight for two seconds of real time, through the player, and is destroyed.
class TestBulletMover final : public Component {
public:
    float speed = 0.8f;

private:
    void onActivate() override;
    void onFrame() override;

    float startTime = 0;
};

} // namespace redoubt
