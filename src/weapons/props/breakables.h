#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

/// A prop that the "Damage" message wears down, and that then gives way to its remains.
class Breakable : public Component {
public:
    float hitpoints;

    void Damage(float value) { hitpoints -= value; }

protected:
    explicit Breakable(float strength) : hitpoints(strength) {}
    virtual void leaveRemains() = 0;
    void placeCopy(const Template& remains) const;

private:
    void onFrame() final;
    void onMessage(const Message& message) final { message.answer("Damage", *this, &Breakable::Damage); }
};

/// Bursts, and pushes what is near.
class crate : public Breakable {
public:
    Template spawnobject;
    float radius = 3;
    float power = 100;

    crate() : Breakable(100) {}

protected:
    void leaveRemains() override;
};

/// A barrel, which bursts like a crate but with a bang.
class explosive final : public crate {
public:
    Template explosion;

private:
    void leaveRemains() override;
};

class breakablelight final : public Breakable {
public:
    Template brokenobject;

    breakablelight() : Breakable(50) {}

private:
    void leaveRemains() override { placeCopy(brokenobject); }
};

/// Plain hit points, for a prop that is damaged by direct call.
class DamageManager final : public Component {
public:
    std::vector<SoundClip> HitSound;
    Template Effect;
    float HP = 100;

    void ApplyDamage(float damage);
    void Dead();
};

} // namespace redoubt
