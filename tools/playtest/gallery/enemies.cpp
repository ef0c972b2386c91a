/*
 * Pictures soldiers, the ranger, animals, vehicles and a gun post as they stand, aim, are hit and
 * die. All but the distant soldiers call openRange first, because opening a scene replaces what
 * was there, and only then put their subjects in. From there the exhibits alternate between
 * changing a subject's state, running the studio for a set time and taking a picture; the time
 * lets an animation reach the moment wanted. Those that take no picture themselves leave it to
 * Studio::finish.
 */
#include "battle/animals/animal_animation.h"
#include "battle/animals/animal_controller.h"
#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/player/rig_registry.h"
#include "content/enemies/placed_enemies.h"
#include "content/enemies/ranger.h"
#include "content/places/atmosphere.h"
#include "content/places/places.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"
#include "playtest/gallery/gallery.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {
namespace {

/// Far along z, for everything to face.
void addRig(Scene& scene) {
    SceneObject& rig = scene.create("Rig");
    rig.setLocalPosition({0, 0, 200});
    scene.create("Rigs").add<AllGameControllers>().allControllers = {rig.add<WeaponController>()};
}

// The tilt is about z, so the ground rises along x; the collider and the visible ground must share
// it, or feet would float or sink. The box is 2 m thick and centred 1 m down, which puts its top
// through the origin.
void openRange(Studio& studio, float slope = 0) {
    studio.openScene([slope](Scene& scene) {
        addRig(scene);
        SceneObject& bedrock = scene.create("Bedrock");
        bedrock.setLocalAngles({0, 0, slope});
        bedrock.add<BoxCollider>(Vec3{200, 2, 200}, Vec3{0, -1, 0});
    });
    SceneObject& ground = studio.addGround();
    ground.setLocalAngles({0, 0, slope});
    // At its usual 3000 m, ground tilted by 16 degrees would climb over 400 m at its edge.
    if (slope != 0) ground.setLocalScale({40, 1, 40});
}

// The template at `path` must have an Enemy to fetch. Health is set to 100 so that the damage
// dealt by the exhibits counts against a known figure.
template <class Enemy>
Enemy& stand(std::string_view path, Vec3 position) {
    Enemy& enemy = *instantiate(findTemplate(path), position).get<Enemy>();
    enemy.health = 100;
    return enemy;
}

// Index and type differ by one: squad[1] is type 2. With a spacing of 1.25 the soldiers stand at x
// = 2.5, 1.25, 0, -1.25 and -2.5.
std::vector<Ref<EnemySoldier>> lineUp(float spacing) {
    std::vector<Ref<EnemySoldier>> squad;
    for (int type = 1; type <= 5; ++type)
        squad.emplace_back(stand<EnemySoldier>(format("EnemyModels/1/{}", type), {(3 - type) * spacing, 0, 0}));
    return squad;
}

void showSoldiers(Studio& studio) {
    openRange(studio);
    const auto squad = lineUp(1.25f);
    studio.resize(1600, 620);
    studio.look({2.2f, 1.5f, 7}, {0, 1, 0}, 21);
    studio.runFor(0.3f);
    studio.save("at_ease");
    for (const auto& soldier : squad) soldier->enemyAnimator->TakeAim();
    studio.runFor(0.5f);
    squad[1]->ApplyDamage(35, "normal", 0, false);
    squad[2]->muzzleFlash->setActive(true);
    studio.step();
    studio.save("aiming");
    squad[2]->muzzleFlash->setActive(false);
    for (const auto& soldier : squad) soldier->enemyAnimator->PlayHideAnimation();
    studio.runFor(1.5f);
    studio.save("hiding");
}

/// Whether soldiers can be made out at 20, 40 and 60 m on grass, in a poor light.
void showDistantSoldiers(Studio& studio, const char* light) {
    const auto onMeadow = [](float x, float z) { return Vec3(x, groundHeight(highlandValley, x, z), z); };
    studio.openScene([light](Scene& scene) {
        addRig(scene);
        addPlace(scene, highlandValley);
        scene.create("Light").add<SceneLighting>(atmosphere(light));
    });
    // The rows lie at z = -125, -145 and -165, which is 20, 40 and 60 m from the camera at -105.
    // As 3 and 5 share no factor, the 15 soldiers show each type once in every row.
    for (int i = 0; i < 15; ++i)
        stand<EnemySoldier>(format("EnemyModels/1/{}", i % 5 + 1), onMeadow(-34 + 2 * i, -125 - 20 * (i % 3)));
    studio.look(onMeadow(-20, -105) + worldUp * 1.7f, onMeadow(-20, -145) + worldUp, 55);
    studio.step(5);
}

/// Aiming at a player above them, level with them and below them.
void showLeaning(Studio& studio) {
    openRange(studio);
    for (int type = 1; type <= 4; ++type)
        stand<EnemySoldier>(format("EnemyModels/1/{}", type), {0, 0, 1.9f * (2.5f - type)}).enemyAnimator->TakeAim();
    studio.resize(800, 300);
    studio.look({12, 1.4f, 0.3f}, {0, 1.1f, 0.3f}, 14);
    // From 200 m away, these heights make the aim climb about 45 and 17 degrees, lie level and
    // drop about 29.
    for (const float height : {200, 60, 0, -110}) {
        activeRig()->setPosition({0, height, 200});
        studio.runFor(1);
        studio.snap();
    }
}

void showRagdolls(Studio& studio) {
    openRange(studio);
    const auto squad = lineUp(1.7f);
    studio.resize(800, 300);
    studio.look({4, 3, 8}, {0, 0.6f, -0.4f}, 22);
    for (const auto& soldier : squad) soldier->object().get<EnemyAnimationController>()->TakeAim();
    studio.runFor(0.5f);
    for (const auto& soldier : squad) soldier->ApplyDamage(100, "normal", 0.3f, true);
    studio.snapStrip(7, 0.2f);
    studio.runFor(1.5f);
    studio.snap();
}

void showRanger(Studio& studio) {
    openRange(studio);
    SceneObject& body = instantiate({"Ranger", buildRanger});
    Animator& animator = *body.get<Animator>();
    studio.resize(300, 400);
    // Moves the body by hand at `sideways` metres a second, then points the camera at where it
    // ended, so that it stays centred in each picture.
    const auto follow = [&](int frames, float sideways) {
        for (int frame = 0; frame < frames; ++frame) {
            body.setPosition(body.position() + worldRight * sideways * Studio::frame);
            studio.step();
        }
        studio.look(body.position() + Vec3{1.2f, 1.9f, -3.2f}, body.position() + worldUp, 40);
        studio.snap();
    };
    animator.setBool("Aim", true);
    follow(15, 0);
    for (const int frames : {10, 4, 4}) follow(frames, 3);
    animator.setTrigger("Gernade");
    for (const int frames : {11, 5, 5}) follow(frames, 0);
    animator.setBool("Crouch", true);
    follow(30, 0);
}

/// Whole, smoking, and then its death.
void showDestruction(Studio& studio, CommonEnemyBehaviour& enemy, Vec3 from, Vec3 at) {
    studio.resize(640, 400);
    studio.look(from, at, 40);
    studio.runFor(1);
    studio.snap();
    // Replaces any earlier figure, such as the 100 from stand, which the first two hits would use
    // up. Taken at face value they leave 250 and then 50, and the third hit exceeds what remains.
    enemy.health = 300;
    enemy.ApplyDamage(50, "normal", 0, true);
    enemy.ApplyDamage(200, "normal", 0, true);
    studio.runFor(2);
    studio.snap();
    enemy.ApplyDamage(200, "normal", 0, true);
    // The waits add up, giving pictures 0.2, 0.7, 1.7 and 4.2 s after the last hit.
    for (const float wait : {0.2f, 0.5f, 1.f, 2.5f}) {
        studio.runFor(wait);
        studio.snap();
    }
}

/// One of each species, in a row along x that rises by `gradient`.
std::vector<Ref<AnimalController>> gatherHerd(float gradient, float heading) {
    std::vector<Ref<AnimalController>> herd;
    for (const std::string& species : animalSpecies()) {
        // The herd's size so far picks the place: x = 4.8 for the first beast, 2.4 for the second,
        // 0 for the third. Height is x times the gradient, so a slope of 16 degrees lifts the
        // first by about 1.38 m.
        const Vec3 position = Vec3{1, gradient, 0} * (2.4f * (2 - static_cast<float>(herd.size())));
        // Captures by reference, so it must be built within this turn of the loop.
        const Template beast{species, [&](SceneObject& root) { buildAnimal(root, species, position); }};
        herd.push_back(instantiate(beast, position, fromAngles({0, heading, 0})).get<AnimalController>());
    }
    return herd;
}

void showAnimalsOnASlope(Studio& studio) {
    constexpr float degrees = 16;
    openRange(studio, degrees);
    // The tangent turns the angle given to openRange into rise per metre, which sets the feet on
    // the ground; heading -90 faces the beasts down the slope.
    gatherHerd(std::tan(glm::radians(degrees)), -90);
    studio.resize(1600, 700);
    studio.look({0, 1.5f, 14}, {0, 0.9f, 0}, 23);
    studio.runFor(1);
}

void showAnimals(Studio& studio) {
    openRange(studio);
    const auto herd = gatherHerd(0, -60);
    studio.resize(1600, 420);
    studio.look({0, 2.4f, 14}, {0, 0.9f, 0}, 14.5f);
    for (const float wait : {0.1f, 3.f}) {
        studio.runFor(wait);
        studio.snap();
    }
    for (const auto& beast : herd) beast->animationCtrl->PlayAttackAnim();
    studio.runFor(0.55f);
    studio.snap();
    for (const auto& beast : herd) beast->ApplyDamage(1000, "body");
    studio.runFor(2);
    studio.snap();
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const char* light : {"dusk", "moonlight"})
        exhibits[format("enemies/distant_{}", light)] = [light](Studio& studio) { showDistantSoldiers(studio, light); };
    exhibits["enemies/soldiers"] = showSoldiers;
    exhibits["enemies/soldiers_leaning"] = showLeaning;
    exhibits["enemies/animals_on_a_slope"] = showAnimalsOnASlope;
    exhibits["enemies/ragdolls"] = showRagdolls;
    exhibits["enemies/ranger"] = showRanger;
    exhibits["enemies/animals"] = showAnimals;

    const auto addVehicle = [&](const std::string& name, const char* path, float height, float distance) {
        // Captures by copy, because addVehicle's arguments are gone by the time the exhibit is
        // drawn.
        exhibits["enemies/" + name] = [=](Studio& studio) {
            openRange(studio);
            showDestruction(studio, stand<DestructionVehicle>(path, {0, height, 0}), Vec3{0.7f, 0.25f, 0.8f} * distance,
                            {0, 2 + height / 2, 1});
        };
    };
    addVehicle("tank", "EnemyModels/2/1", 0, 14);
    addVehicle("humvee", "EnemyModels/3/1", 0, 12);
    addVehicle("helicopter", "EnemyModels/4/Helicopter1", 9, 26);
    exhibits["enemies/gun_post"] = [](Studio& studio) {
        openRange(studio);
        SceneObject& post = instantiate({"Gun post", [](SceneObject& root) { buildGunPost(root, {.delayTime = 60}); }});
        showDestruction(studio, *post.get<CommonEnemyBehaviour>(), {5, 2.5f, 8}, {0, 2, 0});
    };
});

} // namespace
} // namespace redoubt
