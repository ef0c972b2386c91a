#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

// What the player throws, fires and places by hand.

namespace redoubt {

/// What the hand-held explosives share.
class HandExplosive : public Component {
public:
    Template explosion;

protected:
    /// Shows the explosion in place of the object, and hurts what is around.
    Routine goOff(float radius, Quat effectRotation);
    /// The same, and then removes the object.
    Routine goOffAndVanish(float radius);
};

/// Explodes a fixed time after it is thrown.
class grenade final : public HandExplosive {
public:
    float waitTime = 2;
    float hitpoints = 50;
    float explodeRadius = 6;

    void explode();
    void Damage(float damage) { hitpoints -= damage; }

private:
    void onAlive() override { callAfter(waitTime, "explode", &grenade::explode); }
    void onMessage(const Message& message) override { message.answer("Damage", *this, &grenade::Damage); }
};

/// Thrusts forward, and explodes on its first contact.
class rocket final : public HandExplosive {
public:
    float speed = 100; ///< The thrust.
    float waitTime = 5;
    float explodeRadius = 5;
    bool isCollided = false;

private:
    void onAlive() override { object().destroyAfter(waitTime); }
    void onFrame() override;
    void onContact(const Contact&) override;
};

/// A placed charge, which waits for its trigger.
class remotebomb final : public HandExplosive {
public:
    float waitdetonate = 0.8f;
    float explodeRadius = 5;

    void explode(float wait);
    void detonate() { explode(waitdetonate); }

private:
    bool triggered_ = false;
};

/// Shatters and explodes on its first contact.
class molotovcocktail final : public HandExplosive {
public:
    float hitpoints = 50;
    float explodeRadius = 6;
    Template brokenmodel;
    bool isCollided = false;

    void explode();
    void Damage(float damage) { hitpoints -= damage; }

private:
    void onContact(const Contact&) override;
    void onMessage(const Message& message) override { message.answer("Damage", *this, &molotovcocktail::Damage); }
};

/// Thrusts forward, sticks in what it hits, and hurts an enemy.
class arrow final : public Component {
public:
    float speed = 100; ///< The thrust.
    float damage = 50;

    void SetDamage(float value) { damage = value; }

private:
    void onFrame() override;
    void onContact(const Contact& contact) override;
};

/// Releases a grenade from the third-person body's hand. The grenade sees to its own flight.
class GernadeThrow final : public Component {
public:
    Template Gernade;
    Ref<SceneObject> origin;

    void ThroughIt();
};

/// Sends its body off in an arc that comes down where the main camera looks.
class AimedLob final : public Component {
public:
    float range = 35;
    float groundSpeed = 17;

private:
    void onFirstFrame() override;
};

} // namespace redoubt
