/*
 * Turns a soldier's speed, drift and flags into clips. Conditions that exclude one another are
 * worked out first, one for each posture, and the states of the first layer are then joined
 * through them, so that a body goes straight from one posture to another. Deaths, throws, rolls
 * and reloads break in from any state, while hits and shots play on a second layer. Finished
 * machines are shared between bodies; the animator, sound source and clip events are made anew for
 * each.
 */
#include "content/enemies/soldier_motion.h"

#include "battle/enemies/animation_hooks.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/scene/scene_object.h"

namespace redoubt {
namespace {

using namespace when;

/// A clip that covers ground: the speed that it was made for, and the speeds between which it is used.
struct Gait {
    const char* clip;
    float natural, least, most;
};

constexpr float stillSpeed = 0.3f;
// The bands meet without overlapping, since the lower bound is exclusive and the upper one is not:
// at 1.9 he still walks, at 2.0 he jogs.
constexpr Gait gaits[] = {{"walk", 1.3f, stillSpeed, 1.9f}, {"jog", 2.6f, 1.9f, 3.3f}, {"run", 4.5f, 3.3f, unlimited}};
constexpr float sidestepSpeed = 2.5f;

/// A state that a body is in for as long as a condition holds.
struct Posture {
    std::string name;
    Condition holds;
    float natural = 0;
};

/// The legs go by how the body really moves, not by what it has been told to do.
std::vector<Posture> postures(bool sidesteps) {
    const Condition still = !above("Speed", stillSpeed), down = set("canHide") || set("Crouch");
    const Condition ready = set("Aim") || set("canFire");
    std::vector<Posture> all;
    Condition ahead = !still;
    if (sidesteps) {
        const Condition right = above("Drift", 0.7f), left = !above("Drift", -0.7f);
        all.push_back({"step_right", !still && right, sidestepSpeed});
        all.push_back({"step_left", !still && left, sidestepSpeed});
        // Standing needs no check of its own here, for the slowest gait already asks for more than
        // stillSpeed.
        ahead = !right && !left;
    }
    for (const Gait& gait : gaits)
        all.push_back({gait.clip, ahead && above("Speed", gait.least) && !above("Speed", gait.most), gait.natural});
    all.push_back({"crouch", still && down});
    all.push_back({"aim", still && !down && ready});
    // What is left over, so exactly one posture holds at a time. Ducking comes before aiming: with
    // both canHide and canFire set he crouches.
    all.push_back({"idle", still && !down && !ready});
    return all;
}

// An empty `except` leaves out no posture, which lets a one-off clip end in whichever one holds by
// then.
void leadOn(StateMachine::State& state, const std::vector<Posture>& all, std::string_view except,
            const Condition& gate) {
    for (const Posture& next : all)
        if (next.name != except) state.to(next.name, gate && next.holds);
}

StateMachine soldierMachine(bool sidesteps, const std::string& throwTrigger) {
    const std::vector<Posture> all = postures(sidesteps);
    const Condition always = played(0);
    StateMachine machine;

    auto& idle = machine.loop("idle").onEntry(RandomStateAnimationBehaviour());
    leadOn(idle, all, "idle", always);
    idle.to("look_around", equals("IdleAnimId", 1)).to("idle", played());
    auto& looking = machine.once("look_around");
    // The idle posture still holds while he looks around, so a way back through it would cut the
    // clip off at once.
    leadOn(looking, all, "idle", always);
    looking.to("idle", played());

    for (const Posture& posture : all) {
        if (posture.name == "idle") continue;
        auto& state = machine.loop(posture.name);
        if (posture.natural > 0) state.paced("Speed", posture.natural);
        leadOn(state, all, posture.name, always);
    }

    for (int number = 1; number <= 4; ++number) {
        const Condition told = set(format("Die{}", number));
        machine.once(format("die_{}", number)).fromAny(number == 1 ? told || set("Die") : told, 0.1f).forGood();
    }
    leadOn(machine.once("throw").fromAny(set(throwTrigger), 0.12f), all, {}, played(0.9f));
    leadOn(machine.once("roll").fromAny(set("forwardRole"), 0.1f), all, {}, played(0.85f));
    leadOn(machine.once("reload").fromAny(set("Reload")).to("aim", set("Fire"), 0.08f), all, {}, played(0.9f));

    machine.beginLayer();
    machine.empty("steady");
    machine.once("hit").fromAny(set("Hit"), 0.03f).to("steady", played());
    // With "Fire" as the throw trigger, as for the grenadier, a shot is the throw on the first
    // layer, and this clip stays out of it.
    machine.once("fire").fromAny((set("Fire") || set("AttackP")) && !set(throwTrigger), 0.03f).to("steady", played());
    return machine;
}

} // namespace

Animator& animateSoldier(SceneObject& body, std::string_view model, const std::string& throwTrigger) {
    // The key joins both things that shape a machine: "soldiers/raider" and "Gernade" give
    // "soldiers/raiderGernade", and every raider of the run uses that one.
    auto& machine =
        perRun<std::map<std::string, std::shared_ptr<const StateMachine>>>()[std::string(model) + throwTrigger];
    if (!machine) machine = std::make_shared<StateMachine>(soldierMachine(model == "soldiers/ranger", throwTrigger));
    auto& animator = body.add<Animator>(machine, AnimationSet(model));
    body.add<Pace>();

    auto& feet = body.addChild("Footsteps").add<AudioSource>();
    feet.spatial = true;
    feet.minDistance = 2.5f;
    feet.volume = 0.5f;
    auto& steps = body.add<AnimationEventReceiver>();
    steps.footStepsSoundSource = feet;
    steps.footStepsClips = soundVariants("player/step", 5);

    auto& events = body.add<AnimationPrepare>().animationEvents;
    for (const Gait& gait : gaits) {
        const AnimationClip clip(model, gait.clip);
        // Two footfalls to a cycle: in a clip of 1 s, at 0.03 s and 0.53 s.
        events.push_back({clip, {{0.03f, "FootStep"}, {0.03f + clip.length() / 2, "FootStep"}}});
    }
    events.push_back({{model, "throw"}, {{0.5f, "ThrowGernade"}}});
    events.push_back({{model, "crouch"}, {{0.1f, "ReduceHideCollider"}}});
    return animator;
}

} // namespace redoubt
