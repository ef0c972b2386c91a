/*
 * Assembles a jointed four-legged animal from its measurements and poses its clips by formula.
 * Each clip maps a phase to a `Carriage`, and `carry` turns that into a pose: the body first, then
 * the legs reaching for their feet, then any roll onto the side. The empty parts above the body
 * keep motions apart, so that flinching and sinking into the ground have keys of their own and do
 * not compete with the body's. The parts have to exist before the clips are added, because each
 * pose learns the skeleton from the model.
 */
#include "models/parts/quadruped.h"

#include <cmath>

#include "kit/kit.h"
#include "models/parts/posing.h"

namespace art {
namespace {

// The game plays each gait at its ground speed over these.
constexpr float walkingSpeed = 1.2f, runningSpeed = 7;

/// Which of the four legs.
struct Quarter {
    std::string name;
    bool fore;
    float side;
};

// The order matters: footfalls and `Carriage::feet` are indexed by it, with the hind legs at 0 and
// 2 and the fore legs at 1 and 3.
const std::array<Quarter, 4> legs{
    {{"hind_left", false, -1}, {"fore_left", true, -1}, {"hind_right", false, 1}, {"fore_right", true, 1}}};

/// How an animal carries itself at one moment, as changes from its rest.
struct Carriage {
    Vec3 shift, lean, neck, head, tail;
    /// For each of `legs`: how far forward and up its foot is, and the degrees by which its last joint is folded.
    std::array<Vec3, 4> feet{};
    /// Degrees that it has rolled onto its side.
    float fallen = 0;
};

// The animal describes right legs, so a side of -1 mirrors the joints to the left.
Quadruped::Leg legOf(const Quadruped& animal, const Quarter& quarter) {
    Quadruped::Leg leg = quarter.fore ? animal.foreLeg : animal.hindLeg;
    for (Vec3& joint : leg.joints) joint.x *= quarter.side;
    return leg;
}

// The body's pivot, halfway between the tops of the fore and hind legs and on the centre line. The
// model and `carry` both take it from here, so a carriage without changes leaves the body at rest.
Vec3 middleOf(const Quadruped& animal) {
    return mix(animal.foreLeg.joints[0], animal.hindLeg.joints[0], 0.5f) * Vec3{0, 1, 1};
}

/// A length of leg, flattened from the sides and rounded past both joints.
Mesh bone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Colour colour) {
    const Vec3 along = normalised(to - from);
    // The flattening is done about the leg's own x. Scaled about the centre line instead, a leg at
    // x = 0.2 would slide in to 0.156.
    return sweep({from - along * fromRadius * 0.9f, from, mix(from, to, 0.4f), to, to + along * toRadius * 0.7f},
                 {fromRadius * 0.5f, fromRadius, mix(fromRadius, toRadius, 0.3f), toRadius, toRadius * 0.5f}, colour)
        .at(-from.x, 0, 0)
        .scaled(0.78f, 1, 1)
        .at(from.x, 0, 0);
}

void addLeg(Part& body, const Quadruped& animal, const Quarter& quarter) {
    const auto [at, radii] = legOf(animal, quarter);
    const float size = radii[3];
    const Mesh foot =
        animal.hoofed
            ? taperedBox({size * 2.3f, size * 2.2f, size * 3}, {size * 1.8f, size * 2}, animal.feet)
                  .at(0, size * 1.1f, size * 0.3f)
            : box({size * 2.2f, size * 1.4f, size * 3.1f}, animal.feet, size * 0.35f).at(0, size * 0.7f, size * 0.55f);
    // The three lengths hang from one another, and each overlaps the next at the joint. The last
    // bone stops one foot radius above the ground point, inside the hoof or paw.
    body.part(quarter.name, at[0], bone(at[0], at[1], radii[0], radii[1], animal.coat))
        .part(quarter.name + "_shank", at[1],
              bone(at[1], at[2], radii[1], radii[2], mix(animal.coat, animal.shanks, 0.4f)))
        .part(quarter.name + "_foot", at[2],
              bone(at[2], at[3] + Vec3{0, size, 0}, radii[2], size, animal.shanks) + foot.at(at[3]));
}

void carry(Pose& pose, const Quadruped& animal, const Carriage& carriage) {
    const Vec3 middle = middleOf(animal);
    // The body goes first, because the legs are solved from where it has carried their tops. The
    // foot targets are in model space, so planted feet stay put while the body shifts and leans.
    pose.place("body", middle + carriage.shift, Rotation::fromAngles(carriage.lean));
    pose.bend("neck", carriage.neck);
    pose.bend("head", carriage.head);
    pose.bend("tail", carriage.tail);
    for (size_t i = 0; i < legs.size(); ++i) {
        const std::string& name = legs[i].name;
        const auto at = legOf(animal, legs[i]).joints;
        const auto [forward, up, fold] = carriage.feet[i];
        // The last length of the leg swings with the whole of it.
        const Rotation tilt = Rotation::fromAngles({fold - std::atan2(forward, at[0].y) * 180 / pi, 0, 0});
        const Vec3 joint{0, 0, legs[i].fore ? -1.f : 1.f};
        // The limb ends at the last joint and not at the ground, so the target is the foot's place
        // plus the tilted length between the two. Fore legs bend backward and hind legs forward.
        pose.reach({name, name + "_shank", at[2], joint}, at[3] + Vec3{0, up, forward} + tilt * (at[2] - at[3]), joint);
        pose.turn(name + "_foot", tilt);
    }
    if (carriage.fallen == 0) return;
    // The legs are already solved and stored against the body, so placing it again rolls them over
    // with it. At 90 degrees the pivot rests at just under half the width of the middle trunk
    // section, which needs `trunk` to have an entry.
    const float lying = animal.trunk[animal.trunk.size() / 2].width * 0.47f, share = carriage.fallen / 90;
    pose.place("body", {-0.3f * middle.y * share, mix(middle.y + carriage.shift.y, lying, share), middle.z},
               Rotation::fromAngles({0, 0, carriage.fallen}));
}

Clip& addClip(Model& model, const Quadruped& animal, const std::string& name, float seconds,
              const std::function<Carriage(float)>& at) {
    return animate(model, name, seconds, [&](Pose& pose, float phase) { carry(pose, animal, at(phase)); });
}

/// `footfalls` holds the phase at which each of `legs` lands.
Carriage striding(const Stride& stride, const std::array<float, 4>& footfalls, float fold, float phase) {
    Carriage carriage;
    for (size_t i = 0; i < legs.size(); ++i) {
        const Vec2 foot = stride.foot(phase - footfalls[i]);
        // Half a wave over the swing, so the fold is 0 at lift-off and landing. With a fold of 45,
        // a fore leg reaches 45 degrees halfway and a hind leg 6.75.
        carriage.feet[i] = {foot.x, foot.y,
                            (legs[i].fore ? fold : fold * 0.15f) * wave(stride.swing(phase - footfalls[i]) / 2)};
    }
    return carriage;
}

void addGaits(Model& model, const Quadruped& animal) {
    const float height = middleOf(animal).y;
    // The time is chosen so that a foot travels 0.72 of the height while on the ground. A height
    // of 1 gives 0.72 / 0.72 = 1 second.
    const Stride walk{walkingSpeed, height * 0.72f / (walkingSpeed * 0.6f), 0.6f, height * 0.1f};
    addClip(model, animal, "walk", walk.seconds, [&](float phase) {
        Carriage c = striding(walk, {0, 0.3f, 0.5f, 0.8f}, 45, phase);
        c.shift.y = height * (0.008f * wave(2 * phase) - 0.04f);
        c.lean = {0, 1.5f * wave(phase), 1.5f * wave(phase + 0.2f)};
        c.neck.x = 6 + 3 * wave(2 * phase);
        c.tail.y = 12 * wave(phase);
        return c;
    });

    const float seconds = 0.56f * std::sqrt(height);
    // Here the time is set first and the contact follows from a ground travel of 0.9 of the
    // height. A height of 1 gives 0.56 seconds and 0.9 / 3.92, a contact of about 0.23.
    const Stride run{runningSpeed, seconds, height * 0.9f / (runningSpeed * seconds), height * 0.26f};
    addClip(model, animal, "run", seconds, [&](float phase) {
        Carriage c = striding(run, {0, 0.46f, 0.1f, 0.58f}, 85, phase);
        c.shift.y = height * (0.03f * wave(phase + 0.3f) - 0.09f);
        c.lean.x = -6 * wave(phase + 0.1f);
        c.neck.x = animal.stoop * 0.2f + 7 * wave(phase + 0.05f);
        c.head.x = -animal.stoop * 0.2f;
        c.tail.x = 40 + 14 * wave(phase - 0.2f);
        return c;
    });
}

void addResting(Model& model, const Quadruped& animal) {
    addClip(model, animal, "idle", 5, [&](float phase) {
        // The tanh flattens the sine, so that the animal holds its look to each side and turns
        // quickly between them. Whole multiples of the phase let the clip loop without a jump.
        const float look = std::tanh(3 * wave(phase));
        return Carriage{.shift = {0, 0.004f * wave(3 * phase), 0},
                        .neck = {-3, 14 * look, 0},
                        .head = {0, 20 * look, 0},
                        .tail = {0, 14 * wave(4 * phase), 0}};
    });
    addClip(model, animal, "graze", 6, [&](float phase) {
        // Down by 0.13 and up again between 0.78 and 0.92, so the clip starts and ends with the
        // neck raised.
        const float down = smoothStep(0, 0.13f, phase) * smoothStep(0.92f, 0.78f, phase);
        return Carriage{.shift = {0, -0.04f * down, 0},
                        .lean = {6 * down, 0, 0},
                        .neck = {animal.stoop * down, 8 * down * wave(2 * phase), 0},
                        .head = {down * (3 * wave(14 * phase) + 22 - animal.stoop * 0.62f), 0, 0},
                        .tail = {0, 18 * wave(5 * phase), 0}};
    });
}

/// It gathers itself, springs and strikes, then worries at what it has struck.
void addAttack(Model& model, const Quadruped& animal) {
    const float height = middleOf(animal).y, length = animal.foreLeg.joints[0].z - animal.hindLeg.joints[0].z;
    addClip(model, animal, "attack", 1.15f, [&](float phase) {
        // Rises from 0 to 1 at `peak` and falls back to 0 at `to`. The spans overlap, so each
        // movement flows into the next, and all three are 0 at both ends of the clip.
        const auto during = [&](float from, float peak, float to) {
            return smoothStep(from, peak, phase) * smoothStep(to, peak, phase);
        };
        const float gather = during(0, 0.22f, 0.4f), spring = during(0.22f, 0.45f, 0.68f),
                    worry = during(0.45f, 0.65f, 1);
        // How much higher the shoulders are than the hips. The body turns about its middle, so
        // lifting it by half of this keeps the hips level, and the fore feet rise by the whole.
        const float rise = length * sinDegrees(animal.rearing * spring);
        Carriage c{.shift = {0, rise / 2 - height * (0.16f * gather + 0.08f * worry),
                             height * (0.25f * spring + 0.12f * worry - 0.12f * gather)},
                   .lean = {6 * gather - animal.rearing * spring + 5 * worry, 0, 0},
                   .neck = {14 * gather + 16 * worry, 18 * worry * wave(6 * phase), 0},
                   .head = {(animal.rearing * 0.6f - 28) * spring, 0, 20 * worry * wave(6 * phase)},
                   .tail = {25, 10 * wave(2 * phase), 0}};
        c.feet[1] = c.feet[3] = {height * 0.7f * spring, rise + height * 0.3f * spring, 30 * spring};
        return c;
    });
}

/// The legs give way and it rolls over. The ground takes it just before the game does.
void addDeath(Model& model, const Quadruped& animal) {
    constexpr float seconds = 1.1f;
    const float height = middleOf(animal).y;
    Clip& clip = addClip(model, animal, "die", seconds, [&](float phase) {
        const float sag = smoothStep(0, 0.45f, phase), over = eased(Ease::in, saturate((phase - 0.15f) / 0.55f));
        const float limp = smoothStep(0.55f, 1, phase);
        Carriage c{.shift = {0, -height * sag * (0.35f - 0.22f * limp), 0},
                   .neck = {30 * limp - 22 * wave(phase / 2), -14 * limp, 0},
                   .head = {-12 * limp, 0, 0}};
        c.feet = {{{-0.2f * limp, 0, 0},
                   {0.2f * limp, 0, 20 * sag},
                   {0.1f * limp, 0.1f * limp, 0},
                   {-0.1f * limp, 0.12f * limp, 60 * sag}}};
        // The roll is complete at phase 0.7. The extra wave then carries it to 98 degrees near
        // 0.78 and lets it settle at 90.
        c.fallen = 90 * over + 8 * wave(limp / 2);
        return c;
    });
    // The posed keys end at 1.1 seconds. The longer clip leaves time to lie still before `animal`
    // sinks by the body's height from 6.5 to 8 seconds.
    clip.seconds = 8;
    clip.move("animal", {{6.5f, {}}, {8, {0, -height, 0}, Ease::in}});
}

} // namespace

Mesh skinOver(const std::vector<Girth>& girths, Colour colour) {
    std::vector<Points> rings;
    for (const Girth& at : girths) rings.push_back(ovalZ({0, at.y, at.z}, {at.width, at.height}));
    return loft(rings, colour);
}

Model quadruped(const Quadruped& animal) {
    const auto countershaded = [&](Vec3, Vec3 normal, Colour colour) {
        return normal.y < -0.6f ? animal.belly : normal.y > 0.7f ? mix(colour, animal.back, 0.8f) : colour;
    };
    Model model{.shading = {.occlusion = 0.3f, .reach = 0.15f, .variation = 0.04f}};
    // The paint covers the trunk alone: the mane is added after it and keeps its own colours.
    Part& body = model.part("stance").part("animal").part("flinch").part(
        "body", middleOf(animal), skinOver(animal.trunk, animal.coat).paintedBy(countershaded) + animal.mane);
    body.part("neck", animal.neckRoot, animal.neck).part("head", animal.headRoot, animal.head);
    body.part("tail", animal.tailRoot, animal.tail);
    for (const Quarter& quarter : legs) addLeg(body, animal, quarter);

    addResting(model, animal);
    addGaits(model, animal);
    addAttack(model, animal);
    addDeath(model, animal);
    model.clip("hit", 0.35f).turn("flinch", {{0, {}}, {0.06f, {0, 7, 9}, Ease::out}, {0.35f, {}}});
    return model;
}

} // namespace art
