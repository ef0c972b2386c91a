#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace redoubt {

/// Each particle draws its own value from between the two. One number gives them all the same.
struct Span {
    Span(float value = 0) : low(value), high(value) {}
    Span(float low, float high) : low(low), high(high) {}

    float low, high;
};

/// Values spread evenly over a life, blended in between.
template <class Value>
Value alongLife(const std::vector<Value>& keys, float share) {
    const float place = clamp01(share) * float(keys.size() - 1);
    const auto key = std::size_t(place);
    return key + 1 < keys.size() ? glm::mix(keys[key], keys[key + 1], place - float(key)) : keys.back();
}

/// How the particles of a system are born, move and look. Lengths grow with the object's scale.
struct ParticleStyle {
    enum class Facing {
        camera,
        flat, ///< Across the object's up axis: marks and rings.
    };

    Picture picture;
    Facing facing = Facing::camera;
    float glow = 0; ///< 0 covers what is behind and takes the scene's light; 1 only adds its own.
    std::vector<Color> colors{Color(1)};
    float shadeSpread = 0; ///< Each particle is darker by up to this share.
    Span size = 0.2f;
    std::vector<float> growth{1}; ///< Multiplies the size over a life.
    float stretch = 0;            ///< Draws a streak as long as the way covered in this many seconds.
    Span angle{0, 360};           ///< Degrees, at birth.
    Span spin;                    ///< Degrees a second.

    float delay = 0;
    int burst = 0;              ///< Born together, once the delay is over.
    float rate = 0;             ///< Born each second after that,
    float duration = unlimited; ///< for this long.
    Span life = 1;

    Vec3 direction{0, 0, 1}; ///< In the object's space.
    Span spread;             ///< Degrees off that direction.
    Span speed;
    float radius = 0;  ///< Of the ball in which they are born.
    float gravity = 0; ///< As a share of the world's; negative rises.
    float drag = 0;    ///< How fast they lose their speed, per second.
    bool followsObject = false;

    /// A particle that meets a collider on these layers dies, and `onParticleCollision` runs on this object.
    LayerMask collidesWith = 0;
};

/// Gives off particles. They draw on random numbers of their own, so a change of looks leaves the game's alone.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec3 position; ///< In the world, or in the object's space if the style follows it.
        Vec3 velocity;
        float age, life, size, angle, spin, shade;
    };

    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;
    bool playOnActivation = true;

    /// Starts again from the delay.
    void play();
    /// Those already born live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    void setRate(float perSecond) { style.rate = perSecond; }

    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    friend class ParticleMover;

    void onActivate() override;
    void onDeactivate() override;

    void advance(float seconds);
    void giveOff(float seconds);
    void bear(Vec3 origin);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0; ///< The part of a particle that the rate has earned so far.
    Vec3 lastPosition_;
};

} // namespace redoubt
