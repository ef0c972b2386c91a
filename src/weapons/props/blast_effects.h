#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

// Scripts for the templates of explosions. Each acts once, as its copy comes alive.

namespace redoubt {

class AudioSource;

/// Stands the explosion upright, sounds it and pushes what is near; later it removes it.
class explosionForce final : public Component {
public:
    float radius = 5;
    float power = 200;
    float waitTime = 5;
    Ref<AudioSource> myaudio;
    std::vector<SoundClip> explodeSounds; ///< The first is never drawn.
    Vec3 myrotation;

private:
    void onAlive() override;
};

/// Sounds the explosion and pushes what is near.
class Explosion final : public Component {
public:
    int Force = 0;
    int Radius = 0;
    std::vector<SoundClip> Sounds;

private:
    void onAlive() override;
};

/// Sounds the explosion and scatters debris.
class ExplosionObject final : public Component {
public:
    Vec3 Force; ///< The greatest push along each axis.
    Template Prefab;
    int Num = 0;
    int Scale = 20; ///< 0 leaves the pieces their own size.
    std::vector<SoundClip> Sounds;
    float LifeTimeObject = 2;
    bool RandomScale = false;

private:
    void onAlive() override;
    void scatterPiece();
};

/// Leaves a copy of something in its place, which stays when the explosion is removed: a wreck, or smoke.
class Remains final : public Component {
public:
    Template left;

private:
    void onAlive() override { instantiate(left, object().position(), object().rotation()); }
};

} // namespace redoubt
