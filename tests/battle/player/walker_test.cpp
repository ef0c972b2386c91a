/*
 * Drives the player's walker with keys and mouse travel and measures where it goes and looks. The
 * fixture builds services, display and walker in that order, since the walker is given the
 * display, then adds ground and lets it settle. Obstacles are placed by the tests themselves. Two
 * smaller groups test the camera shake and the drag widgets without a walker.
 */
#include "battle/player/walker.h"

#include "battle/player/camera_shake.h"
#include "battle/player/drag_widgets.h"
#include "battle/player/walker_look.h"
#include "content/controls.h"
#include "content/rigs/rig_parts.h"
#include "content/services.h"
#include "foundation/constants.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/firing_range_test.h"
#include "support/widget_driver.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

class Walking : public FiringRangeTest {
protected:
    Walking() {
        installControls();
        openScene([this](Scene& scene) {
            addServices(scene);
            Hud hud = buildHud(scene);
            rig = buildWalker(scene, hud);
            rig->setActive(true);
            // The display wants a whole battle; only its widgets are needed here.
            for (SceneObject* root : scene.roots())
                if (root->getInChildren<Canvas>(Inactive::include) && root != rig.get()) root->setActive(false);
        });
        addGround();
        walker = rig->get<playercontroller>();
        // Mouse travel is meant for a captured pointer; the time after it lets the walker come to
        // rest on the ground.
        input().capturePointer(true);
        runFor(1.5f);
    }

    void hold(std::initializer_list<Key> keys, float duration) {
        for (const Key key : keys) input().send(KeyEvent{key, true});
        runFor(duration);
        for (const Key key : keys) input().send(KeyEvent{key, false});
        // One more step lets the releases take effect, so no key carries over into the next
        // measurement.
        step();
    }

    Ref<SceneObject> rig;
    Ref<playercontroller> walker;
};

TEST_F(Walking, GoesAtItsWalkingRunningAndCrouchingSpeeds) {
    const auto distanceIn = [&](std::initializer_list<Key> keys) {
        const Vec3 from = rig->position();
        hold(keys, 1);
        return glm::distance(from, rig->position());
    };
    // Walking diagonally is no faster: two full speeds added together would give 5.9 m.
    EXPECT_NEAR(distanceIn({Key::W, Key::D}), 4.2f, 0.05f);
    EXPECT_NEAR(distanceIn({Key::W, Key::Shift}), 7, 0.15f);
    // Shift makes it run forwards, but not backwards and not while it crouches.
    EXPECT_NEAR(distanceIn({Key::S, Key::Shift}), 4.2f, 0.05f);
    pressKey(Key::C);
    EXPECT_NEAR(distanceIn({Key::W, Key::Shift}), 2, 0.05f);
}

TEST_F(Walking, TheMouseTurnsItAtOnceByTheSameAngleAtAnyFrameRate) {
    for (const auto& [frames, setting] : {std::pair(2, 1.0f), {24, 1.0f}, {6, 0.5f}}) {
        Constants::setSensitivity(setting);
        step();
        const Vec3 before = walker->mycamera->angles();
        for (int i = 0; i < frames; ++i) {
            input().send(MouseTravelEvent{Vec2(240, 120) / float(frames)});
            // The frames differ in length but always add up to 0.16 s and to the same mouse
            // travel, so the angles must agree: 240 x 0.12 = 28.8 and 120 x 0.12 = 14.4 degrees.
            runtime().step(0.16f / frames);
        }
        const Vec3 after = walker->mycamera->angles();
        EXPECT_NEAR(angleDifference(before.y, after.y), 28.8f * setting, 0.05f) << frames;
        EXPECT_NEAR(angleDifference(before.x, after.x), -14.4f * setting, 0.05f) << frames;
        // Nothing may be left to smooth out: a second later the view has not moved on.
        runFor(1);
        EXPECT_THAT(walker->mycamera->angles(), IsNear(after, 0.001f));
    }
}

TEST_F(Walking, CannotStandUpUnderALowRoof) {
    // The underside is at 1.4 m and the roof covers z from 1.5 to 4.5. A standing walker is
    // stopped at its edge and a crouching one gets under.
    addBox("Roof", {0, 1.5f, 3}, {4, 0.2f, 3});
    hold({Key::W}, 1);
    EXPECT_LT(rig->position().z, 1.2f);
    pressKey(Key::C);
    hold({Key::W}, 1);
    // This asks to stand up under the roof and is refused. The walk that follows covers 3 m and
    // leads out on the far side, where the same key works.
    pressKey(Key::C);
    EXPECT_TRUE(walker->crouching);
    hold({Key::W}, 1.5f);
    pressKey(Key::C);
    EXPECT_FALSE(walker->crouching);
}

TEST_F(Walking, OnlyALongFallHurtsAndTheHurtHeals) {
    const auto fallFrom = [&](float height) {
        rig->setPosition({0, height, 0});
        step();
        EXPECT_TRUE(runUntil([&] { return rig->position().y < 0.01f; }));
        // Health is read on landing, before it heals. Full health is 1000 points, which the
        // display shows as 100.
        return 1000 - walker->hitpoints;
    };
    EXPECT_EQ(fallFrom(30), 0);
    EXPECT_NEAR(fallFrom(64), 47, 3);
    runFor(1);
    EXPECT_EQ(walker->healthtext->shownText(), "100");
}

TEST_F(Walking, ClimbsALadderOntoARoofWithItsWeaponAway) {
    // The top of the house is at 3.8 m, the height at which the climb must end, with the weapon
    // out again.
    addBox("House", {0, 1.9f, 6}, {6, 3.8f, 6});
    addProp("ladder", {0, 0, 2.95f})->setAngles({0, 180, 0});
    hold({Key::W}, 1);
    hold({Key::W, Key::X}, 0.7f);
    EXPECT_TRUE(rig->get<weaponselector>()->hideweapons);
    hold({Key::W}, 1.6f);
    runFor(0.5f);
    EXPECT_NEAR(rig->position().y, 3.8f, 0.02f);
    EXPECT_FALSE(rig->get<weaponselector>()->hideweapons);
}

TEST_F(Walking, OpensADoorAndShovesABarrel) {
    addProp("door", {0, 0, 2});
    const Ref<SceneObject> barrel = addProp("barrel", {0, 0, 4});
    hold({Key::W}, 1);
    // The closed door stops it in front of z = 2. Once the door is open it walks on into the
    // barrel.
    EXPECT_LT(rig->position().z, 1.6f);
    pressKey(Key::E);
    runFor(1);
    hold({Key::W}, 1.2f);
    EXPECT_GT(rig->position().z, 3.5f);
    EXPECT_GT(glm::distance(barrel->position(), Vec3(0, 0, 4)), 0.5f);
}

using Shaking = RuntimeTest;

TEST_F(Shaking, AddsUpHoldsStillInAPauseAndEndsLevelEvenIfSwitchedOff) {
    auto& shake = spawn<CameraShake>();
    shake.ShakeCamera(0.6f, 0.5f);
    shake.ShakeCamera(0.6f, 0.5f);
    step();
    // Two shakes of 0.6 add up to 1.2, less the little that fades in one step.
    EXPECT_NEAR(shake.shakeAmount, 1.2f, 0.05f);
    setTimeScale(0);
    const Quat held = shake.object().localRotation();
    step(3);
    // In a pause the view must stay tilted as it was, neither shaking on nor jumping back to
    // level.
    EXPECT_TRUE(held != noRotation && shake.object().localRotation() == held);

    setTimeScale(1);
    // Switching off in mid-shake must not leave the tilted view as the new rest position, or the
    // last shake would end askew.
    shake.object().setActive(false);
    shake.object().setActive(true);
    shake.ShakeCamera(0.6f, 0.5f);
    step();
    EXPECT_NE(shake.object().localRotation(), noRotation);
    runFor(5);
    EXPECT_EQ(shake.object().localRotation(), noRotation);
}

using DragWidgets = RuntimeTest;

TEST_F(DragWidgets, FollowADragAcrossThem) {
    SceneObject& canvas = createObject("Canvas");
    canvas.add<Canvas>();
    auto& aim = addWidget(canvas, "Aim", alongLeft(600)).add<AimControllerCanvas>();
    auto& handler = addWidget(canvas, "Handler", alongRight(600)).add<DragHandeler>();
    auto& model = spawn<CharacterRotation>();
    step();

    // This drag lies within the left widget and the next one within the right, so each widget
    // answers to its own.
    dragMouse({100, 400}, {500, 200});
    EXPECT_GT(aim.rotationX, 1);
    EXPECT_LT(aim.rotationY, -0.5f);
    dragMouse({800, 100}, {1000, 500});
    EXPECT_LT(glm::distance(handler.m_DraggingIcon->get<Widget>()->screenCentre(), Vec2(1000, 500)), 1);
    EXPECT_LT(angleDifference(0, model.object().angles().y), 0);
}

TEST_F(Walking, ZoomedItTurnsAndTiltsAThirdAsFastWhetherOrNotAimIsHeld) {
    rig->get<weaponselector>()->ZoomPressed();
    for (const bool held : {false, true}) {
        input().feedButton("Aim", held);
        step(2);
        const Vec3 before = walker->mycamera->angles();
        input().send(MouseTravelEvent{Vec2(240, 120)});
        step();
        // A third of the unzoomed angles: 28.8 / 3 = 9.6 and 14.4 / 3 = 4.8. Holding the aim
        // button as well must not slow it a second time.
        EXPECT_NEAR(angleDifference(before.y, walker->mycamera->angles().y), 9.6f, 0.05f);
        EXPECT_NEAR(angleDifference(before.x, walker->mycamera->angles().x), -4.8f, 0.05f);
    }
}

} // namespace
} // namespace redoubt
