/*
 * Checks the small parts around a gun one at a time, each spawned alone with just the components
 * it needs: view animations, muzzle light, reload bar, random sound and bullet hits. Each `spawn`
 * fills the fields before the component comes alive, and the test then counts frames or calls
 * methods directly.
 */
#include "battle/control/object_pool.h"
#include "content/projectiles/projectiles.h"
#include "platform/audio/audio.h"
#include "platform/render/lighting.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "support/arsenal_test.h"
#include "support/physics_test.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/guns/view_controllers.h"
#include "weapons/inventory/random_sound.h"
#include "weapons/inventory/reload_bar.h"

namespace redoubt {
namespace {

using AccessoriesTest = ArsenalTest;

TEST_F(AccessoriesTest, AViewControllerPlaysAttacksOverTheIdleLoop) {
    const std::string model = "weapons/view/flashlight";
    auto& view = spawn<FPV_WeaponController>([&](FPV_WeaponController& controller) {
        // Hand and weapon each get a model and a clip player of their own, both on the same model,
        // so that one set of clip names fits both.
        for (Ref<ClipPlayer>* player : {&controller.animation_HAND, &controller.animation_WEAPON}) {
            SceneObject& part = controller.object().addChild("Part");
            part.add<Model>(model);
            *player = part.add<ClipPlayer>();
        }
        controller.attackAnimations = {{model, "swing1"}};
        controller.idleAnimation = {model, "idle"};
        controller.drawAnimation = {model, "ready"};
    });
    view.Idle();
    view.Attack();
    EXPECT_TRUE(view.animation_HAND->isPlaying("FIRE_0") && view.animation_WEAPON->isPlaying("FIRE_0"));
    // A reload has to cut the running attack short at once, with no frame in between. After it the
    // view must find its own way back to the idle loop.
    view.Reload();
    EXPECT_FALSE(view.animation_WEAPON->isPlaying("FIRE_0"));
    runFor(5);
    EXPECT_TRUE(view.animation_HAND->isPlaying("IDLE"));
}

TEST_F(AccessoriesTest, AThirdPersonShotFlashesItsLight) {
    auto& weapon =
        spawn<TPV_WeaponController>([](auto& made) { made.lightOnShot = made.object().template add<Light>(); });
    weapon.Attack();
    // The light lasts for one frame: on after the first step, off after the second.
    step();
    EXPECT_TRUE(weapon.lightOnShot->isEnabled());
    step();
    EXPECT_FALSE(weapon.lightOnShot->isEnabled());
}

TEST_F(AccessoriesTest, TheReloadBarFillsInElevenFramesOrStepByStep) {
    auto& bar = spawn<GunReloadHandler>([](GunReloadHandler& made) {
        made.object().add<Widget>();
        made.image = made.object().add<Image>();
    });
    // Ten of eleven equal parts would be 0.909, just over the bound. The eleventh frame completes
    // the bar and switches its object off.
    step(10);
    EXPECT_GT(bar.image->fill(), 0.9f);
    step();
    EXPECT_FALSE(bar.object().isActive());

    // The bar's own object is inactive by now, so the steps are started on another live component.
    // `DamageLog` serves only as that carrier.
    spawn<DamageLog>().start(bar.fillInSteps());
    runFor(1);
    // The fill may lie between 0.39 and 0.55, which leaves room for the size of a single step.
    EXPECT_NEAR(bar.image->fill(), 0.47f, 0.08f);
}

TEST_F(AccessoriesTest, ARandomSoundIsNeverTheFirst) {
    spawn<playrandomsound>([](playrandomsound& made) {
        made.myaudio = made.object().add<AudioSource>();
        // With just two clips, ruling out the first makes the random choice certain, so the test
        // can name the sound it expects.
        made.Sounds = {SoundClip("guns/pump"), SoundClip("guns/bolt")};
    });
    step();
    EXPECT_THAT(audio().sounding(), testing::Contains(testing::Field(&Audio::Sounding::name, "guns/bolt")));
}

TEST_F(AccessoriesTest, ABulletHandlerHurtsAndMarksAnEnemy) {
    CommonEnemyBehaviour& target = addTarget(10);
    step();
    // `value` throws when the ray meets nothing, so a badly placed target fails here and not in
    // the checks below.
    spawn<RaycastBulletHandler>().InitBullet(raycast({{0, 3, 5}, worldForward}).value(), 40);
    EXPECT_EQ(harmTo(target), 40);
    // The mark has to hang on the enemy itself, as its child, to move along with it.
    EXPECT_TRUE(target.object().findChild("EnemyHitEffect_Pool"));
}

} // namespace
} // namespace redoubt
