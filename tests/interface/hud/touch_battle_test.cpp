/*
 * Plays a whole first stage by touch alone on a small screen: briefing, tutorial, walking,
 * changing guns, reloading, pausing, killing the one soldier and going on to the next stage. The
 * fixture turns finger movements into single-step touch events and waits for a control to be
 * offered before tapping it. The steps build on each other, since the clip size read after the gun
 * change later limits the shots allowed for the kill.
 */
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/rig_registry.h"
#include "foundation/game_controller.h"
#include "interface/popups/tutorial.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

class TouchBattleTest : public BattleTest {
protected:
    using enum TouchEvent::Kind;
    // The values serve as touch ids, so the two thumbs stay separate touches when both are down.
    enum Finger { leftThumb, rightThumb };

    // Stepping after each event gives the game a frame to handle it before the next one arrives.
    void touch(TouchEvent::Kind kind, Finger finger, Vec2 position) {
        input().send(TouchEvent{kind, finger, position});
        step();
    }

    // The half second after the control appears matters because the tutorial ignores presses that
    // come too soon. A failed assertion leaves only this helper, and the test itself goes on.
    void tapWhenOffered(std::string_view control) {
        ASSERT_TRUE(runUntil([&] { return canPress(control); }, 20)) << control;
        runFor(0.5f);
        tap(control);
    }

    /// Drags until the view rests on the enemy's chest.
    void aimAt(const CommonEnemyBehaviour& enemy) {
        const SceneObject& eye = Camera::main()->object();
        Vec2 at = Vec2(screen().size) / 2.f;
        touch(Down, rightThumb, at);
        // The error is measured again after each move, so the drag closes in on the target without
        // knowing how many degrees a pixel turns. An enemy 10 degrees to the side moves the finger
        // by 10. The pitch difference is taken the other way round: a smaller wanted pitch moves
        // the finger to a greater y.
        for (int i = 0; i < 40; ++i) {
            const Vec3 wanted = toAngles(lookRotation(enemy.object().position() + worldUp - eye.position()));
            at += Vec2(angleDifference(eye.angles().y, wanted.y), angleDifference(wanted.x, eye.angles().x));
            touch(Move, rightThumb, at);
        }
        touch(Up, rightThumb, at);
    }
};

TEST_F(TouchBattleTest, AFirstBattleIsPlayedThroughOnASmallScreenWithFingersAlone) {
    screen().size = {800, 480};
    prefs().setInt("tutorialCompleted", 0);
    // The soldier stands still so that aiming can settle, and his tiny damage keeps the player
    // alive through the long sequence.
    openStage(R"(
guns: [{gun: rifle, clip: 30, reserve: 90}, {gun: pistol, clip: 12, reserve: 48}]
tuning: {rifleman: {damage: 0.01}}
locations: [{soldiers: [{units: [{kind: rifleman, does: stand, at: [-42, -42], turn: 180}]}]}])");
    tapWhenOffered("Start");
    // All pages but the last are left with "Next"; the last one has "Fight" instead.
    for (int page = 1; page < TutorialUIController::pageCount; ++page) tapWhenOffered("Next");
    tapWhenOffered("Fight");
    ASSERT_TRUE(runUntil([] { return battle().isRunning() && canPress("Stick"); }));

    const SceneObject& walker = *activeRig();
    const Vec2 stick = *pointOfControl("Stick") + Vec2(0, 40);
    // The left thumb stays on the stick while the right one drags, so walking and turning must
    // work at the same time.
    touch(Down, leftThumb, stick);
    touch(Down, rightThumb, {400, 300});
    for (int i = 1; i <= 20; ++i) touch(Move, rightThumb, {400 + 3 * i, 300});
    touch(Up, rightThumb, {460, 300});
    touch(Up, leftThumb, stick);
    EXPECT_GT(walker.position().z, -59);
    EXPECT_GT(angleDifference(0, walker.angles().y), 5);

    const weaponselector& inventory = *findFirst<weaponselector>();
    const int firstGun = inventory.currentWeapon;
    runFor(2);
    tap("CycleWeapons");
    // Checks sixty frames in a row, because a new gun shown as empty for a single frame would
    // already offer ammunition.
    for (int frame = 0; frame < 60; ++frame, step())
        ASSERT_FALSE(canPress("BuyAmmo") || inventory.ammotext->text().ends_with("/ 0")) << "The new gun is not empty";
    EXPECT_NE(inventory.currentWeapon, firstGun);
    const int clip = inventory.currentammo;
    tapWhenOffered("Fire1");
    runFor(0.5f);
    EXPECT_LT(inventory.currentammo, clip);
    tap("Reload");
    EXPECT_TRUE(runUntil([&] { return inventory.currentammo == clip; }));

    tap("Pause");
    tapWhenOffered("Resume");
    runFor(1);
    const auto enemy = livingEnemies().at(0);
    aimAt(*enemy);
    // One clip has to be enough: the loop allows no more shots than the clip holds and ends early
    // when the soldier dies.
    for (int shot = 0; shot < clip && !enemy->isDead; ++shot) tapWhenOffered("Fire1");
    ASSERT_TRUE(enemy->isDead);

    tapWhenOffered("Next");
    EXPECT_TRUE(runUntil([] { return hub().SelectedLevel == 2; }));
}

} // namespace
} // namespace redoubt
