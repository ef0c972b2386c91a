/*
 * Puts one weapon at a time in the player's hands with arm, feeds it buttons and axes, lets
 * simulated time pass, then reads the ammunition text, the harm done to a target or the state of
 * the weapon. The fixture's two measuring helpers both advance time themselves: one collects the
 * changes of the ammunition text, the other counts rounds spent. Expected numbers depend on the
 * time already run, so the waits between steps are part of each test.
 */
#include "battle/player/walker.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/arsenal_test.h"
#include "support/physics_test.h"
#include "weapons/guns/belt_guns.h"
#include "weapons/guns/chamber_guns.h"
#include "weapons/guns/flamethrower.h"
#include "weapons/guns/pump_guns.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/guns/spent_case.h"
#include "weapons/melee/chainsaw.h"
#include "weapons/projectiles/explosives.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class GunTest : public ArsenalTest {
protected:
    /// The ammunition texts shown during the next seconds, without repeats.
    std::vector<std::string> figuresFor(float duration) {
        // Only neighbouring repeats are dropped, so a text that came back after another would be
        // listed again. The first sample is taken after one step, not before it.
        std::vector<std::string> shown;
        for (float time = 0; time < duration; time += frame) {
            step();
            if (shown.empty() || shown.back() != ammoText()) shown.push_back(ammoText());
        }
        return shown;
    }

    // The count is the fall of currentammo, so it holds only if no reload and no change of weapon
    // happens within the time. Fire1 is let go at the end, which lets a later call press it
    // afresh.
    int roundsFiredIn(float duration) {
        const int before = inHand<LoadedWeapon>().currentammo;
        hold("Fire1");
        runFor(duration);
        hold("Fire1", false);
        return before - inHand<LoadedWeapon>().currentammo;
    }

    bool crosshairShown() const { return hud.crosshair->object().isActiveSelf(); }
};

// From 20 / 27 one shot leaves 19. The reserve can supply a whole clip, so those 19 are lost and
// 27 - 20 gives 20 / 7. After the next shot 7 is too few for a clip, so the 19 stay and one round
// is taken, giving 20 / 6.
TEST_F(GunTest, AMagazineReloadThrowsAwayWhatWasLeftOnlyForAWholeClip) {
    arm("pistol", 20, 27);
    tap("Reload");
    EXPECT_FALSE(inHand<Gun>().isreloading) << "the clip is full";
    for (const char* expected : {"20 / 7", "20 / 6"}) {
        tap("Fire1");
        runFor(0.5f);
        tap("Reload");
        runFor(0.6f);
        // At 0.6 seconds the reload is still under way: crosshair and clip are hidden and the text
        // has not reached its final figures. It must have by 1.7 seconds.
        EXPECT_FALSE(crosshairShown() || inHand<Gun>().clipShell->isActiveSelf());
        EXPECT_NE(ammoText(), expected);
        runFor(1.1f);
        EXPECT_EQ(ammoText(), expected);
    }
}

// Ten rounds in 3 seconds is one each 0.3 seconds; at speed 1.5 that becomes 0.2 seconds and
// fifteen rounds. The clip of 50 covers both runs, so no reload disturbs the count.
TEST_F(GunTest, TheFireClipSetsTheCadence) {
    arm("pistol", 50, 0);
    EXPECT_EQ(roundsFiredIn(3), 10);
    inHand<Gun>().fireAnimSpeed = 1.5f;
    EXPECT_EQ(roundsFiredIn(3), 15);

    arm("shotgun", 50, 0);
    inHand<Gun>().fireAnimSpeed = 3;
    EXPECT_EQ(roundsFiredIn(3), 4) << "a pump gun ignores the upgrade";
}

// The sights are right when the aimEye child lies within 0.004 of the object the ray is fired
// from. The view needs time to narrow, hence the 4 seconds before it is compared with 45.
TEST_F(GunTest, AimingNarrowsTheViewAndPutsTheSightsOnTheShot) {
    arm("rifle", 30, 0);
    EXPECT_TRUE(crosshairShown());
    inventory->ZoomPressed();
    runFor(4);
    Gun& gun = inHand<Gun>();
    EXPECT_NEAR(gun.maincamera->fieldOfView, 45, 0.1f);
    EXPECT_FALSE(crosshairShown());
    EXPECT_THAT(gun.object().findChild("aimEye")->position(),
                IsNear(findFirst<raycastfire>()->object().position(), 0.004f));
}

// Running takes both the forward axis and Fire2. Only Fire2 is released afterwards, so the second
// count is made while still moving forward, and its two seconds leave room for the minigun to spin
// up.
TEST_F(GunTest, NothingFiresWhileRunning) {
    for (const char* key : {"rifle", "minigun"}) {
        arm(key, 200, 0);
        runFor(1);
        input().feedAxis("Vertical", 1);
        hold("Fire2");
        ASSERT_TRUE(runUntil([&] { return walker->get<playercontroller>()->running; }));
        EXPECT_EQ(roundsFiredIn(1), 0) << key;
        hold("Fire2", false);
        EXPECT_GT(roundsFiredIn(2), 0) << key;
    }
}

// Fire1 is never pressed here, so harm can come only from automatic fire. The harm is read right
// after arm, and the setting made before the first weapon must still hold for the second.
TEST_F(GunTest, AutomaticFireIsForTheGunsThatTakeIt) {
    findFirst<raycastfire>()->AutoFirePressed();
    CommonEnemyBehaviour& target = addTarget(10);
    arm("revolver", 6, 0);
    EXPECT_EQ(harmTo(target), 0);
    arm("pistol", 12, 0);
    EXPECT_GT(harmTo(target), 0);
}

TEST_F(GunTest, ARayHurtsThroughAZoneOnceAndHurtsObstacles) {
    CommonEnemyBehaviour& target = addTarget(10);
    // The zone sits on the shooter's side of the body, so the ray meets it first. The harm must
    // then equal headHitDamage exactly, which fails if the body behind it were hurt as well.
    SceneObject& head = target.object().addChild("Head", {0, -1.25f, -2});
    head.add<BoxCollider>();
    auto& zone = head.add<PartDetector>();
    zone.partName = "Head";
    zone.enemyController = target;
    arm("pistol", 12, 0);
    tap("Fire1");
    EXPECT_EQ(harmTo(target), CommonEnemyBehaviour::headHitDamage);

    // The barrel stands at 4, in front of the target at 10, and takes the second shot. Its single
    // child is the hit mark.
    SceneObject& barrel = addBox("Barrel", {0, 1.75f, 4}, Vec3(1));
    barrel.setTag("ExplosiveObstacles");
    const auto& explosive = barrel.add<ObstacleExplosion>();
    runFor(0.5f);
    tap("Fire1");
    EXPECT_EQ(explosive.health, 65);
    EXPECT_EQ(barrel.children().size(), 1u) << "the mark moves with it";
}

// A blow or a throw keeps the gun from firing while it lasts: Fire1 held for 0.4 seconds after
// Melee spends nothing, while the target at 2 takes its 50.
TEST_F(GunTest, InterludesLowerTheGunAndSurviveBeingCutShort) {
    CommonEnemyBehaviour& target = addTarget(2);
    arm("rifle", 30, 0);
    tap("Melee");
    EXPECT_EQ(roundsFiredIn(0.4f), 0);
    EXPECT_EQ(target.object().get<DamageLog>()->total, 50);
    runFor(0.5f);

    inventory->grenade = 2;
    tap("ThrowGrenade");
    runFor(0.7f);
    EXPECT_EQ(findAll<grenade>().size(), 1u);
    EXPECT_EQ(inventory->grenade, 1);

    // Taking the rifle again interrupts the throw. The hand with the grenade must be gone
    // afterwards and the gun must fire, or the interlude has left its state behind.
    inventory->AddWeapon(idOf("rifle"));
    waitUntilDrawn();
    EXPECT_FALSE(inHand<Gun>().grenadethrower->isActiveSelf());
    EXPECT_GT(roundsFiredIn(0.4f), 0);
}

// Each step moves one round from reserve to clip, so their sum stays the same: 3 / 13 up to 6 / 10
// is 16 throughout. The revolver drops its three spent cases during the reload, not when it fires.
TEST_F(GunTest, RoundByRoundReloadsKeepWhatIsLoaded) {
    arm("revolver", 9, 10);
    EXPECT_EQ(roundsFiredIn(1.5f), 3);
    runFor(0.5f);
    EXPECT_TRUE(findAll<shell>().empty());
    tap("Reload");
    runFor(0.7f);
    EXPECT_EQ(findAll<shell>().size(), 3u);
    EXPECT_THAT(figuresFor(3), ElementsAre("3 / 13", "4 / 12", "5 / 11", "6 / 10"));

    arm("shotgun", 3, 2);
    EXPECT_EQ(roundsFiredIn(2), 3);
    // Nobody presses Reload here: the emptied shotgun starts by itself and stops at 2 / 0, when
    // the reserve is used up.
    EXPECT_THAT(figuresFor(3), ElementsAre("0 / 2", "1 / 1", "2 / 0"));

    arm("thumper", 2, 10);
    tap("Fire1");
    runFor(0.6f);
    tap("Reload");
    EXPECT_THAT(figuresFor(2), ElementsAre("1 / 10", "2 / 9"));
}

// The pistols take turns, so fireleft is true after the first shot and false after the second.
TEST_F(GunTest, DrawingTwinPistolsSilencesBoth) {
    arm("akimbo", 12, 0);
    akimboShooter& twins = inHand<akimboShooter>();
    for (const int shot : {0, 1}) {
        tap("Fire1");
        runFor(0.4f);
        EXPECT_EQ(twins.fireleft, shot == 0);
    }
    // Both sources are started by hand, so that doNormal has something to stop on either side.
    for (const akimboShooter::Pistol& pistol : twins.pistols) pistol.fireAudioSource->play(twins.fireSound, 1);
    twins.doNormal();
    for (const akimboShooter::Pistol& pistol : twins.pistols) EXPECT_FALSE(pistol.fireAudioSource->isPlaying());
}

// Counts the sounds of one name that play at the same moment. Three or more after 0.35 seconds
// means a new shot does not cut off the one before it.
TEST_F(GunTest, AShotRingsOnUnderTheNext) {
    arm("machinegun", 50, 0);
    const auto ringing = [] {
        return std::ranges::count(audio().sounding(), "guns/machinegun_fire", &Audio::Sounding::name);
    };
    hold("Fire1");
    runFor(0.35f);
    EXPECT_GE(ringing(), 3);
    long most = 0;
    // Sampled after each frame, because a peak between two wider samples would go unseen. Fire1 is
    // still held from above.
    for (float time = 0; time < 2; time += frame) step(), most = std::max(most, ringing());
    EXPECT_LE(most, inHand<Gun>().fireAudioSource->maxOneShots) << "a burst's tails are held to the limit";
}

// The belt shows one round more than the clip holds, up to eight, and none once it is empty. With
// 8 left it shows 8, with 7 also 8, with 1 left 2, with none 0.
TEST_F(GunTest, TheBeltShowsItsLastRounds) {
    arm("machinegun", 9, 0);
    const auto shown = [&] {
        return std::ranges::count_if(inHand<machinegun>().bullets,
                                     [](const auto& round) { return round->isActiveSelf(); });
    };
    for (const int expected : {8, 8, 7, 6, 5, 4, 3, 2, 0}) {
        tap("Fire1");
        runFor(0.3f);
        EXPECT_EQ(shown(), expected) << ammoText();
    }
}

// The first 0.8 seconds of holding Fire1 bring nothing. The second count follows with no runFor
// between, so the spin gained in the first carries over.
TEST_F(GunTest, TheMinigunMustSpinUp) {
    arm("minigun", 200, 0);
    runFor(1);
    inventory->ZoomPressed();
    runFor(3);
    EXPECT_EQ(roundsFiredIn(0.8f), 0);
    EXPECT_GT(roundsFiredIn(0.8f), 0);
}

// The bow lets go between 0.4 and 0.7 seconds after the zoom, so the first count must be 0 and the
// second its only arrow. The shield works the other way round: holding Aim blocks the shot.
TEST_F(GunTest, TheBowShootsOnlyWhenDrawnAndTheShieldOnlyWhenDown) {
    arm("bow", 1, 0);
    EXPECT_EQ(roundsFiredIn(1), 0);
    inventory->ZoomPressed();
    EXPECT_EQ(roundsFiredIn(0.4f), 0);
    EXPECT_EQ(roundsFiredIn(0.3f), 1);

    arm("shield", 1, 0);
    hold("Aim");
    EXPECT_EQ(roundsFiredIn(1), 0);
    hold("Aim", false);
    EXPECT_GT(roundsFiredIn(1), 0);
}

// Ten rounds in two seconds is the five a second, and a load of 20 keeps it from running dry.
// Melee is pressed while the flame burns, and retract staying false shows that it was refused.
TEST_F(GunTest, TheFlameBurnsFiveASecondAndBarsInterludes) {
    inventory->showAIM(true);
    arm("flamethrower", 20, 0);
    EXPECT_TRUE(inventory->AIM->isActiveSelf()) << "it leaves the crosshair alone";
    hold("Fire1");
    step();
    tap("Melee");
    EXPECT_FALSE(inHand<Gun>().retract);
    EXPECT_EQ(roundsFiredIn(2), 10);
    step();
    EXPECT_FALSE(inHand<flamethrower>().flamelight->isActiveSelf());
}

// The log is read once before Fire1, to show that the blade does nothing by mere contact. A second
// of cutting adds up to about bladecollider's damage, so that figure is a rate per second; the
// margin of 6 allows for whole frames.
TEST_F(GunTest, TheChainsawCutsOnlyWhileItRuns) {
    const DamageLog& cut = *addTarget(1).object().get<DamageLog>();
    arm("chainsaw", 1, 0);
    EXPECT_EQ(cut.total, 0);
    hold("Fire1");
    runFor(1);
    EXPECT_NEAR(cut.total, inHand<chainsaw>().bladecollider->damage, 6);
}

// Close by, the bomb becomes a child of the wall and faces back along -z, out of its surface. With
// the wall moved to 6 the later bomb has no parent. One bomb in the clip and one in reserve means
// at most two of the three presses can place one.
TEST_F(GunTest, ABombSticksToANearWallOnly) {
    SceneObject& wall = addTarget(2).object();
    arm("remote_bomb", 1, 1);
    tap("Fire1");
    runFor(1);
    const SceneObject& stuck = findFirst<remotebomb>()->object();
    EXPECT_EQ(stuck.parent().get(), &wall);
    EXPECT_THAT(stuck.forward(), IsNear(Vec3(0, 0, -1), 0.01f));

    wall.setPosition({0, 3, 6});
    tap("Fire1");
    runFor(2);
    tap("Fire1");
    runFor(1);
    EXPECT_FALSE(findFirst<remotebomb>()->object().parent());
}

} // namespace
} // namespace redoubt
