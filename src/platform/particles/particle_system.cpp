/*
 * Steps and spawns the particles of active systems once a frame. A step flies the particles
 * already alive, drops the dead, gives off new ones, and runs the collision hooks last. Births are
 * paid for by time: the rate earns fractions of a particle, and whole ones are born once covered.
 * The random draws share one generator, held by the per-run mover.
 */
#include "platform/particles/particle_system.h"

#include "platform/physics/physics.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {

class ParticleMover final : public System {
public:
    ParticleMover() : System(Phase::particles) {}

    Random random{~runtime().options().seed};

    void update() override {
        if (frameTime() <= 0) return;
        for (ParticleSystem* system : findAllThisFrame<ParticleSystem>())
            if (system->isActive()) system->advance(frameTime());
    }
};

namespace {

Random& chance() {
    return perRun<ParticleMover>().random;
}

float drawFrom(Span span) {
    return chance().between(span.low, span.high);
}

/// Evenly over the band of a sphere that lies `spread` degrees off the axis.
Vec3 scatter(Vec3 axis, Span spread) {
    // Equal steps in cosine cover equal areas of a sphere, whereas evenly drawn angles would crowd
    // the axis. The wider angle has the smaller cosine, so a spread of 0 to 60 draws from 0.5 to
    // 1.
    const float along = chance().between(std::cos(glm::radians(spread.high)), std::cos(glm::radians(spread.low)));
    const float around = chance().between(0, glm::two_pi<float>());
    const float off = std::sqrt(std::max(1 - along * along, 0.0f));
    return lookRotation(axis) * Vec3(off * std::cos(around), off * std::sin(around), along);
}

// Drag decays exponentially, so a long frame cannot reverse the velocity. Position uses the mean
// of old and new velocity: from rest, a pull of 10 over 0.1 seconds gives speed 1 and moves 0.05.
void fly(ParticleSystem::Particle& particle, const ParticleStyle& style, Vec3 down, float seconds) {
    const Vec3 before = particle.velocity;
    particle.velocity = before * std::exp(-style.drag * seconds) + down * (gravityPull * style.gravity * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

} // namespace

void ParticleSystem::onActivate() {
    perRun<ParticleMover>();
    if (playOnActivation) play();
}

void ParticleSystem::onDeactivate() {
    stop();
    clear();
}

void ParticleSystem::play() {
    playing_ = burstDue_ = true;
    time_ = owed_ = 0;
    lastPosition_ = object().position();
    giveOff(0);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) bear(object().position());
}

void ParticleSystem::advance(float seconds) {
    const Vec3 down = style.followsObject ? glm::conjugate(object().rotation()) * -worldUp : -worldUp;
    const auto inWorld = [&](Vec3 point) {
        return style.followsObject ? object().position() + object().rotation() * point : point;
    };
    // Hooks wait until the loop is over, since one may emit or clear and so invalidate the
    // iteration.
    std::vector<Ref<SceneObject>> struck;
    for (Particle& particle : particles_) {
        const Vec3 from = particle.position;
        fly(particle, style, down, seconds);
        if (!style.collidesWith) continue;
        if (const auto hit = linecast(inWorld(from), inWorld(particle.position), style.collidesWith)) {
            struck.emplace_back(hit->object);
            particle.age = particle.life;
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (playing_) giveOff(seconds);

    for (const auto& other : struck)
        if (other && isActive()) object().deliver(&Component::onParticleCollision, *other);
}

void ParticleSystem::giveOff(float seconds) {
    const Vec3 from = std::exchange(lastPosition_, object().position());
    // Negative while the delay runs. With delay 1, time 0.9 and a frame of 0.2 this is -0.1, and
    // the rate earns only for the 0.1 seconds past the delay.
    const float began = time_ - style.delay;
    time_ += seconds;
    if (time_ < style.delay) return;
    if (std::exchange(burstDue_, false)) emit(style.burst);

    owed_ += style.rate * std::max(std::min(began + seconds, style.duration) - std::max(began, 0.0f), 0.0f);
    const int count = int(owed_);
    owed_ -= float(count);
    // Spread along the frame's way and time, so that a fast emitter leaves a line rather than clumps.
    for (int i = 1; i <= count; ++i) {
        // Of 4 births, the first starts a quarter of the way along and flies for the other three
        // quarters of the frame. Colliding styles skip this head start, as no linecast covers it.
        const float share = float(i) / float(count);
        bear(lerp(from, lastPosition_, share));
        if (!style.collidesWith) fly(particles_.back(), style, Vec3(), seconds * (1 - share));
    }
    if (time_ - style.delay >= style.duration) playing_ = false;
}

void ParticleSystem::bear(Vec3 origin) {
    // Scale is baked in at birth, because `advance` applies only position and rotation when it
    // takes a point to the world.
    const float scale = std::abs(object().scale().y);
    const Quat turn = style.followsObject ? noRotation : object().rotation();
    particles_.push_back({
        .position = (style.followsObject ? Vec3() : origin) + chance().inUnitSphere() * (style.radius * scale),
        .velocity = turn * scatter(style.direction, style.spread) * (drawFrom(style.speed) * scale),
        .age = 0,
        .life = drawFrom(style.life),
        .size = drawFrom(style.size) * scale,
        .angle = glm::radians(drawFrom(style.angle)),
        .spin = glm::radians(drawFrom(style.spin)),
        .shade = 1 - chance().fraction() * style.shadeSpread,
    });
}

} // namespace redoubt
