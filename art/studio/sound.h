#pragma once

#include <initializer_list>
#include <vector>

namespace art {

constexpr int sampleRate = 44100;
constexpr float tau = 6.2831853f;

inline int samplesIn(float seconds) {
    return static_cast<int>(seconds * sampleRate + 0.5f);
}

/// The next number of a sequence that is the same in every bake.
float between(float low, float high);

/// A value that changes over time: straight lines between points, level before the first and after the last.
class Curve {
public:
    struct Point {
        float seconds;
        float value;
    };

    Curve(float constant) : points_{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : points_(points) {}

    /// Goes from one value toward another, most of the way within `seconds`.
    static Curve fall(float from, float to, float seconds);
    /// Drifts between two values, turning `turnsPerSecond` times a second.
    static Curve wander(float low, float high, float turnsPerSecond, float seconds);

    float at(float seconds) const;
    float atSample(int sample) const { return at(static_cast<float>(sample) / sampleRate); }

private:
    std::vector<Point> points_;
};

/// A space in which a sound is heard.
struct Room {
    float seconds = 1;        // to die away by 60 dB
    float brightness = 4'000; // Hz
    float size = 1;           // scales the gaps between reflections
};

/// One channel of audio. Every effect returns a new sound, so that they chain.
class Sound {
public:
    std::vector<float> samples;

    Sound() = default;
    explicit Sound(float seconds) : samples(samplesIn(seconds)) {}

    int size() const { return static_cast<int>(samples.size()); }
    float seconds() const { return static_cast<float>(size()) / sampleRate; }
    float peak() const;

    /// Mixes another sound in from the given moment, growing as needed.
    Sound& add(const Sound& other, float at = 0, float gain = 1);

    Sound gain(const Curve& level) const;
    Sound normalised() const;
    /// Rises in `attack` seconds, then dies away so as to be gone at its end.
    Sound struck(float attack = 0.0005f) const;
    Sound faded(float in, float out) const;
    /// Chops the level `hz` times a second; a higher `sharpness` makes shorter beats.
    Sound pulsed(const Curve& hz, float depth, float sharpness = 1) const;

    Sound lowPass(const Curve& hz, float resonance = 0.7f) const;
    Sound highPass(const Curve& hz, float resonance = 0.7f) const;
    Sound bandPass(const Curve& hz, float resonance = 1) const;
    /// Saturates; `amount` is how far past full scale the peak is pushed.
    Sound driven(float amount) const;

    Sound reversed() const;
    /// Played faster or slower, which changes the pitch too.
    Sound sped(float factor) const;
    Sound cut(float from, float to) const;

    /// Only the reverberation.
    Sound reflections(const Room& room) const;
    Sound in(const Room& room, float wet) const;

    /// Wraps whatever rings on after `seconds` round to the start: for loops made of separate events.
    Sound folded(float seconds) const;
    /// Blends what follows `seconds` into the start: for loops of a steady sound.
    Sound looped(float seconds) const;
};

struct Layer {
    Sound sound;
    float peak = 1;
    float at = 0;
};

/// Mixes sounds, each brought to the given peak and started at its moment.
Sound layers(std::initializer_list<Layer> parts);

enum class Wave { Sine, Triangle, Saw, Square };

Sound noise(float seconds);
Sound tone(Wave wave, float seconds, const Curve& hz);
/// Single ticks of random strength at random moments.
Sound crackle(float seconds, const Curve& perSecond);
/// A struck body that rings at the given multiples of `hz`; the higher ones die first.
Sound ring(float seconds, float hz, std::initializer_list<float> partials);

} // namespace art
