/*
 * Makes the templates of everything that is fired, thrown or dropped. A template is a name and a
 * builder, and the builder puts a projectile together from small helpers: a body, a look,
 * something that moves it and a script that ends it. Numbers are read from the data file when the
 * template is made and copied into the builder, so a bad entry shows up before the first shot.
 * Player and enemy fire differ in layer and tracer colour. poolEntries lists the templates that
 * are kept in the object pool, and their builders must mark them as pooled.
 */
#include "content/projectiles/projectiles.h"

#include "battle/player/surroundings.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/trail.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"
#include "platform/storage/data_node.h"
#include "weapons/launchers/movers.h"
#include "weapons/projectiles/damage.h"
#include "weapons/projectiles/explosives.h"
#include "weapons/projectiles/pooled_damage.h"
#include "weapons/props/blast_effects.h"

namespace redoubt::projectiles {

namespace {

struct Tracer {
    std::uint32_t colour;
    float width;
    float length;
};

// The player's fire is golden and the enemy's red, so that a glance tells whose it is.
constexpr Tracer playerTracer{0xffd27a, 0.07f, 7}, enemyTracer{0xff5a30, 0.06f, 5};

/// The numbers of one projectile in data/projectiles.yaml.
DataNode numbersOf(std::string_view name) {
    static const DataNode table = DataNode::load("projectiles");
    table.allowOnly({"bullets", "grenade", "bottle", "remoteBomb", "arrow", "rocket", "pulse", "slug", "missile",
                     "tankShell", "lobbedGrenade", "bomb", "enemyBullet", "enemyVehicleBullet", "enemyRocket"});
    const DataNode numbers = table[name];
    // This entry holds a group of numbers for each kind of bullet rather than plain numbers, so
    // the checks below don't fit it. playerBullet checks the keys of the kind it wants.
    if (name == "bullets") return numbers;
    numbers.allowOnly({"damage", "speed", "topSpeed", "thrust", "radius", "push", "fuse", "delay"});
    // Each number is later a speed, a time, a size or a strength, so 0 is refused as well as
    // anything negative.
    for (const DataNode& number : numbers.entries())
        number.require(number.as<float>() > 0, "expected a number above 0");
    return numbers;
}

float numberOf(std::string_view projectile, std::string_view number) {
    return numbersOf(projectile).get<float>(number);
}

/// The look of a projectile is on children, which its script hides as it goes off.
void addModel(SceneObject& projectile, std::string_view model) {
    projectile.addChild("Model").add<Model>(model).setCastsShadows(false);
}

// The speed serves only to turn the length into time, and doesn't move anything. Projectiles
// driven by thrust or thrown by hand pass a rough speed instead of one from the file.
void addTracer(SceneObject& projectile, Tracer tracer, float speed) {
    auto& trail = projectile.addChild("Tracer").add<Trail>();
    // A trail is set by how long it lasts: 7 m at 350 m/s is 0.02 seconds. The speed must not be
    // 0.
    trail.seconds = tracer.length / speed;
    trail.width = tracer.width;
    trail.color = rgb(tracer.colour);
    // Ends in the same colour at no opacity, so the tail fades without changing hue.
    trail.endColor = rgb(tracer.colour, 0);
    trail.glow = 0.6f;
}

void addExhaust(SceneObject& projectile) {
    // Forward is +z, so this is 0.35 behind the middle of the projectile. The flame and the sound
    // share this one child.
    SceneObject& exhaust = projectile.addChild("Exhaust", {0, 0, -0.35f});
    instantiate(effect("rocket_trail"), exhaust);
    auto& roar = exhaust.add<AudioSource>(SoundClip("explosions/rocket_flight"));
    roar.loop = roar.playOnAwake = roar.spatial = true;
}

/// Something that flies until its first contact.
RigidBody& makeFly(SceneObject& projectile, int layer, float mass = 1) {
    projectile.setLayer(layer);
    projectile.setTag("Bullet");
    projectile.add<SphereCollider>(0.05f).isProjectile = true;
    auto& body = projectile.add<RigidBody>(mass);
    body.useGravity = false;
    return body;
}

/// Something that bounces and rolls.
RigidBody& makeTumble(SceneObject& thrown, float mass) {
    thrown.setLayer(layers::playerProjectile);
    thrown.add<CapsuleCollider>(0.045f, 0.13f);
    thrown.add<AudioSource>().spatial = true;
    thrown.add<footsounds>().Sounds = soundVariants("thrown/bounce", 2);
    auto& body = thrown.add<RigidBody>(mass);
    body.bounciness = 0.25f;
    body.friction = 1;
    body.angularDrag = 6;
    return body;
}

template <class Mover>
Mover& addMover(SceneObject& projectile, float speed) {
    auto& mover = projectile.add<Mover>();
    // With the speed already at its limit there is nothing left to gain. addMissileMover raises
    // the limit afterwards for projectiles that speed up.
    mover.Speed = mover.SpeedMax = speed;
    return mover;
}

/// Speeds are in metres a second.
MoverMissile& addMissileMover(SceneObject& projectile, float speed, float topSpeed) {
    // This mover wants its speeds divided by the length of a step: with a step of 0.02 seconds, 50
    // m/s would be stored as 2500. MoverBullet is given plain metres a second, so the two must not
    // be mixed up.
    auto& mover = addMover<MoverMissile>(projectile, speed / stepTime);
    // Replaces the limit that addMover has just set equal to the starting speed.
    mover.SpeedMax = topSpeed / stepTime;
    mover.SpeedMult = mover.SpeedMax;
    mover.Noise = Vec3(1.5f);
    return mover;
}

// Works for any script with a TargetTag and an Effect, which is how Damage, Damage_Tps and
// DamageGernade share it. The list replaces whatever tags the script had. `impact` may be empty
// when something else shows the hit.
template <class Script>
Script& addHarm(SceneObject& projectile, Template impact) {
    auto& harm = projectile.add<Script>();
    harm.TargetTag = {"Enemy", "Player", "ExplosiveObstacles"};
    harm.Effect = std::move(impact);
    return harm;
}

/// An effect that is stood upright, throws loose things about, and outlives the short life that a projectile gives
/// its own effect, so that its smoke can linger.
Template blast(const std::string& name, float push = 2500) {
    // The builder runs later, when the explosion is created, so it keeps its own copies of the
    // name and the push. The visible effect is left to Remains and isn't part of the root itself.
    return {name, [name, push](SceneObject& root) {
                auto& force = root.add<explosionForce>();
                force.power = push;
                root.add<Remains>().left = effect(name);
            }};
}

// Harm that reaches everything within `radius`. The name of the explosion picks only what is seen,
// so a larger one doesn't hurt any further away.
template <class Script>
Script& addWarhead(SceneObject& projectile, float radius, const std::string& explosion = "explosion_small") {
    auto& warhead = addHarm<Script>(projectile, blast(explosion));
    warhead.Explosive = true;
    warhead.ExplosionRadius = radius;
    return warhead;
}

/// Add it before the script that ends the flight.
void addImpacts(SceneObject& bullet) {
    // The keys are tags of what is hit, and "concrete", "wood" and "water" are spelt as the parts
    // of a collider model are, since addSolids uses those names as tags. Ground is left untagged
    // there and so gives dirt.
    auto& effects = bullet.add<SurfaceImpacts>().effects;
    for (const auto& [tag, name] : {std::pair("Untagged", "impact_dirt"),
                                    {"Ground", "impact_dirt"},
                                    {"concrete", "impact_concrete"},
                                    {"wood", "impact_wood"},
                                    {"water", "impact_water"}})
        effects[tag] = effect(name);
}

// The shared part of the player's and the enemies' pooled bullets. The caller fills in the damage
// on the script that is returned.
Damage_Tps& makePooledBullet(SceneObject& bullet, int layer, float speed, Tracer tracer) {
    makeFly(bullet, layer);
    addTracer(bullet, tracer, speed);
    addMover<MoverBullet>(bullet, speed).IsPooled = true;
    addImpacts(bullet);
    // Comes after addImpacts, as that asks. Its own effect is empty because the surface impacts
    // already show the hit.
    return addHarm<Damage_Tps>(bullet, {});
}

// `kind` is a key inside the "bullets" entry, not an entry of its own. It is used only before the
// return and isn't kept, so it needn't outlive the call.
Template playerBullet(std::string name, BulletType type, std::string_view kind) {
    const DataNode numbers = numbersOf("bullets")[kind];
    numbers.allowOnly({"damage", "speed"});
    const float damage = numbers.get<float>("damage"), speed = numbers.get<float>("speed");
    return {std::move(name), [type, damage, speed](SceneObject& bullet) {
                Damage_Tps& harm = makePooledBullet(bullet, layers::playerProjectile, speed, playerTracer);
                harm.bulletType = type;
                harm.Damage_ = damage;
                // This copy of the damage is a whole number and loses its fraction: 7.9 becomes 7,
                // while Damage_ keeps 7.9.
                harm.DamageForQzCharacter = static_cast<int>(damage);
            }};
}

// Differs from playerBullet in that it isn't pooled, uses the Damage script and has only its speed
// from the file. No damage is set here, so the script's own value stands.
Template upgradedBullet(std::string name, BulletType type, float speed, Tracer tracer) {
    return {std::move(name), [=](SceneObject& bullet) {
                makeFly(bullet, layers::playerProjectile);
                addTracer(bullet, tracer, speed);
                addMover<MoverBullet>(bullet, speed).Lifetime = 3;
                addImpacts(bullet);
                addHarm<Damage>(bullet, effect("impact_plain")).bulletType = type;
            }};
}

// Both numbers must be in the entry named by `kind`. They are read before the builder is made,
// which keeps only the values.
Template hostileBullet(std::string name, std::string_view kind) {
    const float speed = numberOf(kind, "speed"), damage = numberOf(kind, "damage");
    return {std::move(name), [speed, damage](SceneObject& bullet) {
                Damage_Tps& harm = makePooledBullet(bullet, layers::enemyProjectile, speed, enemyTracer);
                // Marks the bullet as the enemy's for the script, besides the layer that marks it
                // for collisions.
                harm.isEnemyBullet = true;
                harm.Damage_ = damage;
                // A mark on the player's own collider would hang in the air before the camera.
                harm.isDecalsNeeded = false;
            }};
}

/// Slow enough to be seen coming, and dodged.
Template hostileRocket(std::string name, bool pooled) {
    const float speed = numberOf("enemyRocket", "speed"), damage = numberOf("enemyRocket", "damage");
    return {std::move(name), [pooled, speed, damage](SceneObject& rocket) {
                makeFly(rocket, layers::enemyProjectile);
                addModel(rocket, "projectiles/enemy_rocket");
                addExhaust(rocket);
                auto& mover = addMover<MoverBullet>(rocket, speed);
                // The mover and the damage script each have a flag for pooling. They must agree,
                // so both take it from the one parameter.
                mover.IsPooled = pooled;
                mover.Lifetime = 4;
                auto& harm = addHarm<Damage_Tps>(rocket, blast("explosion_small"));
                harm.isEnemyBullet = true;
                harm.isPooling = pooled;
                harm.Damage_ = damage;
            }};
}

} // namespace

Template thrownGrenade() {
    // The fuse is a time and starts with the script, while the radius is how far the blast
    // reaches.
    const float fuse = numberOf("grenade", "fuse"), radius = numberOf("grenade", "radius");
    return {"Grenade", [fuse, radius](SceneObject& thrown) {
                makeTumble(thrown, 0.22f);
                addModel(thrown, "weapons/grenade");
                auto& charge = thrown.add<grenade>();
                charge.explosion = blast("explosion_small");
                charge.waitTime = fuse;
                charge.explodeRadius = radius;
            }};
}

Template bottle() {
    const float radius = numberOf("bottle", "radius");
    return {"Bottle", [radius](SceneObject& thrown) {
                RigidBody& body = makeFly(thrown, layers::playerProjectile, 0.24f);
                // makeFly has turned gravity off, and the bottle needs it to fall in an arc. The
                // spin, mostly about the x axis, makes it tumble end over end.
                body.useGravity = true;
                body.setAngularVelocity({7, 0, 2});
                addModel(thrown, "weapons/molotov");
                instantiate(effect("small_flame"), thrown.addChild("Rag", {0, 0.15f, 0}));
                auto& cocktail = thrown.add<molotovcocktail>();
                // A far weaker push than the usual 2500, so the fire hardly throws loose things
                // about.
                cocktail.explosion = blast("fire_burst", 300);
                cocktail.brokenmodel = effect("impact_glass");
                cocktail.explodeRadius = radius;
            }};
}

Template remoteBomb() {
    const float delay = numberOf("remoteBomb", "delay"), radius = numberOf("remoteBomb", "radius");
    return {"Remote bomb", [delay, radius](SceneObject& charge) {
                // Not on a projectile layer, and with a box and an ordinary body instead of
                // makeFly or makeTumble: the charge is meant to lie where it lands until it is set
                // off.
                charge.setLayer(layers::debris);
                charge.add<BoxCollider>(Vec3(0.16f, 0.1f, 0.08f));
                charge.add<RigidBody>(1);
                addModel(charge, "weapons/remote_bomb");
                auto& bomb = charge.add<remotebomb>();
                bomb.explosion = blast("explosion_large");
                bomb.waitdetonate = delay;
                bomb.explodeRadius = radius;
            }};
}

// The thrust of an arrow and of a rocket is fixed, so their mass sets how they start and their drag how fast they end.

Template bowArrow(float damage) {
    // The damage comes from the caller and only the thrust from the file, so arrows of different
    // strength fly alike. Each call makes a template with its own damage.
    const float thrust = numberOf("arrow", "thrust");
    return {"Arrow", [damage, thrust](SceneObject& shaft) {
                constexpr float lifeTime = 20;
                // Much lighter than the default mass of 1, so the same thrust gets it moving much
                // faster. The drag then holds its speed down.
                makeFly(shaft, layers::playerProjectile, 0.07f).drag = 8;
                addModel(shaft, "weapons/arrow");
                // The arrow has a thrust and no set speed, so 90 is passed for the tracer alone: 6
                // / 90 is a trail of about 0.07 seconds.
                addTracer(shaft, {0xf2efe8, 0.025f, 6}, 90);
                shaft.add<AudioSource>().spatial = true;
                shaft.add<footsounds>().Sounds = {SoundClip("impacts/arrow"), SoundClip("impacts/arrow")};
                auto& head = shaft.add<arrow>();
                head.damage = damage;
                head.speed = thrust;
                // Counts from when the arrow is made, so one that is stuck in something is cleared
                // away too.
                shaft.destroyAfter(lifeTime);
            }};
}

Template shoulderRocket() {
    const float thrust = numberOf("rocket", "thrust"), radius = numberOf("rocket", "radius");
    return {"Rocket", [thrust, radius](SceneObject& round) {
                // Over three times the mass of the arrow, so it gathers speed more slowly for the
                // same thrust, and with less than half the drag.
                makeFly(round, layers::playerProjectile, 0.25f).drag = 3.5f;
                addModel(round, "weapons/rocket");
                addExhaust(round);
                auto& warhead = round.add<rocket>();
                warhead.explosion = blast("explosion_small");
                warhead.speed = thrust;
                warhead.explodeRadius = radius;
            }};
}

Template pulse() {
    return upgradedBullet("Pulse", BulletType::MachineGun, numberOf("pulse", "speed"), {0x5fe0ff, 0.14f, 5});
}

Template slug() {
    return upgradedBullet("Slug", BulletType::Sniper, numberOf("slug", "speed"), {0xffb050, 0.1f, 7});
}

Template machineGunBullet() {
    // The name of the template and the key in the file are separate: "machine_gun" is looked up
    // under "bullets".
    return playerBullet("Bullet_Machine_Pooling", BulletType::tps_machineGun, "machine_gun");
}

Template rifleBullet() {
    return playerBullet("Bullet_Rifle_Pooling", BulletType::tps_ak47, "rifle");
}

Template lightBullet() {
    return playerBullet("Bullet_Light_Pooling", BulletType::MachineGun, "light");
}

Template missile() {
    const DataNode numbers = numbersOf("missile");
    const float speed = numbers.get<float>("speed"), topSpeed = numbers.get<float>("topSpeed");
    const float radius = numbers.get<float>("radius");
    return {"Missile_Pooling", [=](SceneObject& round) {
                makeFly(round, layers::playerProjectile);
                addModel(round, "projectiles/missile");
                addExhaust(round);
                // Starts at `speed` and can rise to `topSpeed`, unlike the bullets and shells,
                // whose speed is also their limit.
                auto& mover = addMissileMover(round, speed, topSpeed);
                mover.IsPooled = true;
                mover.Damping = 9;
                addWarhead<Damage_Tps>(round, radius).bulletType = BulletType::RPG;
            }};
}

Template tankShell() {
    const float speed = numberOf("tankShell", "speed"), radius = numberOf("tankShell", "radius");
    return {"Shell_Pooling", [speed, radius](SceneObject& round) {
                makeFly(round, layers::playerProjectile);
                // The shell has no model, so this wide tracer is all that is seen of it in flight.
                addTracer(round, {0xffe2a0, 0.3f, 12}, speed);
                addMover<MoverBullet>(round, speed).IsPooled = true;
                addWarhead<Damage_Tps>(round, radius, "explosion_large").bulletType = BulletType::RPG;
            }};
}

Template lobbedGrenade() {
    const float radius = numberOf("lobbedGrenade", "radius"), push = numberOf("lobbedGrenade", "push");
    return {"Gernade", [radius, push](SceneObject& thrown) {
                // Less lively than the 0.25 that makeTumble sets, so the grenade stays nearer to
                // where it comes down.
                makeTumble(thrown, 0.4f).bounciness = 0.1f;
                addModel(thrown, "weapons/grenade");
                // Here 17 is only a rough speed for the tracer: 5 / 17 keeps the trail for about
                // 0.3 seconds.
                addTracer(thrown, {0xf2efe8, 0.05f, 5}, 17);
                thrown.add<AimedLob>();
                // `push` goes to the damage script. The explosion that is seen still has the
                // default push of blast, so changing the number in the file leaves that one alone.
                addWarhead<DamageGernade>(thrown, radius).ExplosionForce = push;
            }};
}

Template bomb() {
    const DataNode numbers = numbersOf("bomb");
    const float speed = numbers.get<float>("speed"), topSpeed = numbers.get<float>("topSpeed");
    const float radius = numbers.get<float>("radius");
    return {"Bomb", [=](SceneObject& round) {
                makeFly(round, layers::playerProjectile);
                addModel(round, "projectiles/bomb");
                // The sound has a child of its own, which keeps it apart from the model and the
                // body.
                auto& whistle = round.addChild("Whistle").add<AudioSource>(SoundClip("explosions/bomb_whistle"));
                whistle.playOnAwake = whistle.spatial = true;
                whistle.minDistance = 25;
                // The same mover as the missile's, but with more damping and without the pooled
                // flag, since the bomb isn't in poolEntries.
                addMissileMover(round, speed, topSpeed).Damping = 12;
                auto& warhead = addWarhead<Damage>(round, radius, "explosion_large");
                warhead.bulletType = BulletType::RPG;
                warhead.isRocket = true;
            }};
}

Template enemyBullet() {
    return hostileBullet("Enemy_bullet_Pool", "enemyBullet");
}

Template enemyVehicleBullet() {
    return hostileBullet("Enemy_vehicle_bullet_Pool", "enemyVehicleBullet");
}

Template enemyVehicleRocket() {
    // Shares the numbers of "enemyRocket" with the template below, so a change in the file affects
    // both. Only the name and the pooling differ.
    return hostileRocket("Enemy_rocket_Pool", true);
}

Template enemyRocket() {
    return hostileRocket("Enemy rocket", false);
}

// Pairs each template with a number of copies, 65 in all. The projectiles listed here are just
// those whose builders set the pooled flag; the pulse, the slug, the bomb and the unpooled enemy
// rocket leave it unset and are left out. Adding one of them means setting its flag as well. The
// last two entries are effects, not projectiles.
std::vector<ObjectPool::ObjectPoolEntry> poolEntries() {
    return {{enemyBullet(), 20},
            {enemyVehicleBullet(), 8},
            {enemyVehicleRocket(), 2},
            {machineGunBullet(), 8},
            {rifleBullet(), 4},
            {lightBullet(), 2},
            {missile(), 2},
            {tankShell(), 1},
            {effect("EnemyHitEffect_Pool"), 6},
            {effect("MetalDecalPool"), 12}};
}

} // namespace redoubt::projectiles
