/*
 * Tries small display components one at a time on a bare canvas, without loading a battle. Each
 * test adds the component, fills its public fields, lets time run and reads opacity, colour, scale
 * or activity. Many checks come in pairs on either side of a moment, so the durations passed to
 * runFor are bounds on the component's timing.
 */
#include "content/theme/theme.h"
#include "interface/hud/control_panel.h"
#include "interface/hud/screen_effects.h"
#include "interface/hud/tank_hud.h"
#include "interface/results/result_animations.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {
namespace {

class DisplayParts : public RuntimeTest {
protected:
    SceneObject& root = theme::canvas(scenes().active(), "Canvas");

    // Each call adds a new overlay that starts at opacity 0, so any opacity seen later comes from
    // the effect under test.
    OpacityGroup& overlay() { return addWidget(root, "Overlay").add<OpacityGroup>(0); }
};

TEST_F(DisplayParts, HitsCloserThanTheIntervalFlashOnce) {
    auto& effect = root.add<PlayerDamageEffect>();
    OpacityGroup& wound = overlay();
    effect.cg = {wound};
    runFor(0.6f);
    effect.Showeffect();
    ASSERT_TRUE(runUntil([&] { return wound.opacity() == 1; }, 1));
    ASSERT_TRUE(runUntil([&] { return wound.opacity() == 0; }, 1.5f));
    // The first flash has faded completely, so staying at 0 shows that this call was ignored for
    // coming too early. After another 1.2 seconds the same call works.
    effect.Showeffect();
    EXPECT_EQ(wound.opacity(), 0);
    runFor(1.2f);
    effect.Showeffect();
    EXPECT_GT(wound.opacity(), 0);
}

TEST_F(DisplayParts, BloodSpreadsOverItsOverlaysInOrderAndOnlyOnce) {
    auto& effect = root.add<PlayerBloodEffect>();
    effect.cg = {overlay(), overlay()};
    effect.Showeffect();
    ASSERT_TRUE(runUntil([&] { return effect.cg[1]->opacity() > 0; }));
    EXPECT_EQ(effect.cg[0]->opacity(), 1);
    // A restart would drop the first overlay back from 1, so its unchanged opacity shows that the
    // second call did nothing.
    effect.Showeffect();
    EXPECT_EQ(effect.cg[0]->opacity(), 1);
}

TEST_F(DisplayParts, TheCrosshairIsRedOverAnyPartOfAnEnemy) {
    SceneObject& eye = createObject("Eye");
    eye.setTag("MainCamera");
    eye.add<Camera>();
    SceneObject& enemy = createObject("Enemy");
    enemy.setTag("Enemy");
    // The collider sits on an untagged child, so the crosshair has to recognise the enemy through
    // its parent. The sphere lies 10 ahead of the eye, behind the centre of the screen.
    enemy.addChild("Arm", {0, 0, 10}).add<SphereCollider>(1.f);
    Image& mark = theme::image(root, "", centred({20, 20}));
    root.add<AimAlert>().aim = mark;
    step(2);
    EXPECT_EQ(mark.color, rgb(0xff0000));
    // The aim follows the mark, not the screen's centre: moved 300 aside, it misses the sphere and
    // turns white.
    mark.widget().position.x = 300;
    step(2);
    EXPECT_EQ(mark.color, rgb(0xffffff));
}

TEST_F(DisplayParts, ABadgePopsInHidesItselfAndStartsSmallAgain) {
    SceneObject& badge = addWidget(root, "Badge");
    // Kept inactive until shouldDisable is set, so that the animation begins with its final
    // settings.
    badge.setActive(false);
    badge.add<ScaleTween>();
    badge.add<EnemyBadgeScaler>().shouldDisable = true;
    badge.setActive(true);
    runFor(0.9f);
    EXPECT_EQ(badge.localScale().x, 1);
    runFor(0.2f);
    EXPECT_FALSE(badge.isActive());
    // Hiding also resets the scale to 0, so the next showing can grow from nothing again.
    EXPECT_EQ(badge.localScale().x, 0);
}

TEST_F(DisplayParts, ABlinkingTextGoesUpAndDown) {
    OpacityGroup& group = overlay();
    group.object().add<TextAlphaChanger>();
    EXPECT_TRUE(runUntil([&] { return group.opacity() == 1; }, 0.3f));
    EXPECT_TRUE(runUntil([&] { return group.opacity() == 0; }, 0.3f));
}

TEST_F(DisplayParts, ASliderLabelAndAPanelAnswerTheirControls) {
    Text& label = theme::label(root, "", alongTop(30));
    SceneObject& panel = addWidget(root, "Panel");
    panel.add<Button>().clicked.connect(panel.add<PanelClick>(), &PanelClick::GetClick);
    theme::slider(panel, "Slider", centred({200, 36}))
        .changed.connect(label.object().add<SliderText>(), &SliderText::SetText);
    // The press lands halfway along the slider, and the label writes the value with two decimals.
    press("Slider");
    EXPECT_EQ(label.text(), "0.50");
    press("Panel");
    EXPECT_FALSE(panel.isActive());
}

TEST_F(DisplayParts, TheWeaponOverlayWrapsRoundWithTheWheel) {
    SceneObject& tank = createObject("Tank");
    tank.add<WeaponController>().WeaponLists = {tank.addChild("Cannon"), tank.addChild("Gun"), tank.addChild("Twin")};
    tank.add<TankHUD>();
    // Starting from Cannon, one notch back wraps to Twin at the end of the list, and one notch
    // forward wraps to Cannon again.
    for (const auto& [notches, weapon] : {std::pair{-1.f, "Twin"}, {1, "Cannon"}, {1, "Gun"}}) {
        input().send(WheelEvent{notches});
        step(2);
        EXPECT_TRUE(isShown(weapon)) << weapon;
    }
}

TEST_F(DisplayParts, TheTurntableTakesTheShorterWayAndStops) {
    SceneObject& model = createObject("Model");
    root.add<AnimationController>().player = model;
    step(15);
    // From 0 the model reaches 270 by turning back 90 degrees, since 230 is 130 degrees away in
    // that direction and 230 in the other.
    EXPECT_NEAR(model.localAngles().y, 270, 0.1);
    step(30);
    // Thirty more steps at the earlier pace would carry it well past 230, so this also shows that
    // it stops there.
    EXPECT_NEAR(model.localAngles().y, 230, 0.1);
}

TEST_F(DisplayParts, TheButtonParticlesLightInTurnAndTheirPanelsClose) {
    SceneObject& panel = addWidget(root, "Panel");
    auto& animation = panel.add<LevelCompleteUIAnimation>();
    animation.animation_value = 1;
    animation.LvlPanel = panel;
    // Fills each slot with a new child and hides it at once, so a visible particle must have been
    // lit by the animation.
    for (auto& particle : animation.particles) (particle = panel.addChild("Particle"))->setActive(false);
    // The first particle is lit by 1.77 seconds and the second within the next 0.1, which fixes
    // their order as well as their timing.
    runFor(1.77f);
    EXPECT_TRUE(animation.particles[0]->isActive());
    EXPECT_FALSE(animation.particles[1]->isActive());
    runFor(0.1f);
    EXPECT_TRUE(animation.particles[1]->isActive());
    animation.OnCrossClick();
    EXPECT_FALSE(animation.isEnabled());

    auto& objectives = root.add<ObjectiveAnimationHandler>();
    objectives.obj_panel = addWidget(root, "Objectives");
    objectives.OnCrossClick();
    EXPECT_FALSE(objectives.obj_panel->isActive());
}

} // namespace
} // namespace redoubt
