/*
 * Builds animals from a data table with one entry for each species. buildAnimal looks up the
 * entry, puts the model on the root, and adds navigation, voice, animation and the controller. It
 * then copies the entry's numbers and sounds into the controller and adds the hit zones, which
 * need both the model's parts and the finished controller. The state machine reads the animal's
 * speed and a few flags, and the table is loaded once and shared by all callers.
 */
#include "battle/animals/animal_animation.h"
#include "battle/animals/animal_controller.h"
#include "battle/enemies/animation_hooks.h"
#include "battle/enemies/leaning.h"
#include "content/enemies/builders.h"
#include "content/enemies/placed_enemies.h"
#include "content/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/storage/data_node.h"

namespace redoubt {
namespace {

const DataNode& speciesTable() {
    // Loaded at the first call and kept, so later changes to the data are not picked up while the
    // program runs.
    static const DataNode table = DataNode::load("animals");
    return table;
}

StateMachine animalMachine() {
    using namespace when;
    // The speeds that the gaits were made for. The legs go by how the animal really moves.
    constexpr float walkingSpeed = 1.2f, runningSpeed = 7;
    // The two thresholds split speed into three bands that don't overlap: 0.1 is still, 1.5 is
    // slow and 4 is fast. An attack can begin only while still.
    const Condition still = !above("Speed", 0.2f), fast = above("Speed", 2.8f);
    const Condition slow = !still && !fast, attacking = still && set("Attack");

    StateMachine machine;
    machine.loop("idle")
        .to("run", fast)
        .to("walk", slow)
        .to("attack", attacking)
        .to("graze", set("Eat") || played(0.25f), 0.4f);
    machine.loop("graze")
        .to("run", fast)
        .to("walk", slow, 0.4f)
        .to("attack", attacking)
        .to("idle", played() && !set("Eat"));
    // Neither gait leads straight to the attack; the animal has to come to rest in idle first.
    machine.loop("walk").paced("Speed", walkingSpeed).to("run", fast).to("idle", still);
    machine.loop("run").paced("Speed", runningSpeed).to("walk", slow).to("idle", still);
    // Slow movement doesn't break off an attack. Only a fast pace or the clearing of the flag
    // does.
    machine.loop("attack").to("run", fast).to("idle", !set("Attack"));
    machine.once("die").fromAny(set("Die"), 0.15f).forGood();
    // A second layer, empty until a hit, lets the flinch play over the gait without disturbing the
    // state below.
    machine.beginLayer();
    machine.empty("steady");
    machine.once("hit").fromAny(set("Hit"), 0.03f).to("steady", played());
    return machine;
}

void tune(AnimalController& animal, const DataNode& species) {
    AnimalModelMeta& meta = animal.refModelMeta;
    meta.modelMetaId = species.get<std::string>("id");
    meta.prefabName = species.key();
    meta.health = species.get<int>("health");
    meta.walkSpeed = species.get<float>("walkSpeed");
    meta.runSpeed = species.get<float>("runSpeed");
    species.read("attackTime", meta.attackTime);
    species.read("stopDistance", meta.stopAtDistanceToPlayer);
    species.read("reach", animal.reach);
    // Must come after the health has been read above, as the animal starts with the full amount.
    animal.health = static_cast<float>(meta.health);

    // The voice is a field apart from the species name, so several species can share one set of
    // four clips.
    const std::string voice = "animals/" + species.get<std::string>("voice");
    animal.idleSound = {SoundClip(voice + "_idle")};
    animal.attackSound = {SoundClip(voice + "_attack")};
    animal.hitSound = {SoundClip(voice + "_hit")};
    animal.deadClips = {SoundClip(voice + "_death")};
}

void addHitZones(AnimalController& animal, const Model& model) {
    const Bounds trunk = model.part("body").get<MeshRenderer>()->meshes().front().bounds;
    // Only the centre is converted to the root's space. The trunk's size is used as it is, which
    // relies on the body part having the root's scale and axes.
    const Vec3 middle = animal.object().toLocal(model.part("body").toWorld(trunk.centre()));
    const float back = middle.y + trunk.size().y / 2;
    // Reaches from the root's ground level up to the back, so it covers the legs too. With the
    // trunk's middle at 0.8 and a height of 0.5 the box is 1.05 high and centred at 0.525.
    animal.object().add<BoxCollider>(Vec3{trunk.size().x + 0.1f, back, trunk.size().z}, Vec3{0, back / 2, middle.z});

    // A child of the head part, so that the zone moves with the animated head.
    SceneObject& head = model.part("head").addChild("Head zone", {0, -0.02f, 0.12f});
    head.setTag("flesh");
    // Narrow animals still get a head of 0.22: a trunk 0.4 wide would give only 0.168, while one 1
    // wide gives 0.42.
    head.add<SphereCollider>(std::max(0.22f, trunk.size().x * 0.42f));
    auto& zone = head.add<AnimalPartDetector>();
    zone.partName = "Head";
    zone.animalController = animal;
}

} // namespace

std::vector<std::string> animalSpecies() {
    std::vector<std::string> names;
    for (const DataNode& species : speciesTable().entries()) names.push_back(species.key());
    return names;
}

bool isAnimalSpecies(std::string_view name) {
    return speciesTable().has(name);
}

void buildAnimal(SceneObject& root, std::string_view name, Vec3 destination) {
    const DataNode species = speciesTable()[name];
    // A new field that tune reads must be added to this list as well.
    species.allowOnly({"id", "voice", "health", "walkSpeed", "runSpeed", "attackTime", "stopDistance", "reach"});
    const std::string modelName = "animals/" + species.key();
    const Model& model = addEnemyModel(root, modelName);

    auto& agent = root.add<NavAgent>();
    agent.groundLayers = maskOf(layers::scenery);
    auto& voice = root.add<AudioSource>();
    voice.spatial = true;

    auto& animation = root.add<AnimalAnimationController>();
    // Both sets below fit the same machine. The second swaps two clips, so its idle state shows
    // grazing and its graze state shows the watchful pose.
    animation.animator = root.add<Animator>(animalMachine(), AnimationSet(modelName));
    // Some graze whenever they rest, and some keep watch.
    animation.runTimeAnimators = {AnimationSet(modelName),
                                  AnimationSet(modelName, {{"idle", "graze"}, {"graze", "idle"}})};
    root.add<Pace>();
    auto& lean = root.add<SlopeLean>();
    lean.body = model.part("stance");
    lean.groundLayers = agent.groundLayers;

    auto& animal = root.add<AnimalController>();
    animal.DestinationPos = destination;
    tune(animal, species);
    addHitZones(animal, model);
}

} // namespace redoubt
