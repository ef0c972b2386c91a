/*
 * Exercises launchers that fire pooled projectiles, the seeking missiles, and the on-screen panel
 * that drives a tank's launchers. The launcher tests call Shoot directly and judge the outcome by
 * the harm done to dummies after the projectile has had time to fly. The panel tests go through
 * the handlers of its buttons instead, and read ammunition, stored counts and which parts are
 * visible. Both kinds share addGun, which makes a launcher with countable ammunition.
 */
#include "content/projectiles/launchers.h"

#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/firing_range_test.h"
#include "support/widget_driver.h"
#include "weapons/launchers/movers.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_panel.h"

namespace redoubt {
namespace {

class Launchers : public FiringRangeTest {
protected:
    // Runs before the members of a derived fixture are made, so every launcher is added when game
    // time has already moved on from zero.
    Launchers() { runFor(0.5f); }

    // Ammunition is made finite so that shots can be counted, and the spread is removed so that
    // each projectile follows the gun's axis to the dummy.
    static WeaponLauncher& addGun(const Template& projectile = projectiles::machineGunBullet()) {
        WeaponLauncher& gun = addLauncher(objectAt("Gun", {0, 1, 0}), projectile, 0.21f, {});
        gun.InfinityAmmo = false;
        gun.Spread = 0;
        return gun;
    }
};

TEST_F(Launchers, HeldFireKeepsItsIntervalRunsDryAndReloads) {
    WeaponLauncher& gun = addGun();
    auto& dummy = addDummy({0, 0, 10});
    gun.Ammo = 3;
    // Asks for a shot in each frame; the launcher itself has to turn down the calls that come too
    // early.
    const auto holdFire = [&](int frames) {
        for (int i = 0; i < frames; ++i, step()) gun.Shoot();
    };
    // Thirteen frames allow two shots, so 3 goes to 1. The following 27 spend the last round and
    // begin the reload. Three hits of 40 give the 120, and the finished reload brings 10.
    holdFire(13);
    EXPECT_EQ(gun.Ammo, 1);
    holdFire(27);
    EXPECT_TRUE(gun.Reloading);
    EXPECT_EQ(harmTo(dummy), 120);
    runFor(0.3f);
    EXPECT_EQ(gun.Ammo, 10);
}

TEST_F(Launchers, AReusedProjectileStartsFreshAndAnUnknownOneFiresNothing) {
    WeaponLauncher& gun = addGun(projectiles::lightBullet());
    auto& dummy = addDummy({0, 0, 10});
    // Zero asks for the projectile's own damage, 28 here: 100 + 100 + 28 + 28 = 256. A reused
    // bullet that kept the former 100 would raise the sum.
    for (const float damage : {100, 100, 0, 0}) {
        gun.Shoot(damage);
        runFor(0.3f);
    }
    EXPECT_EQ(harmTo(dummy), 256);
    gun.bulletName = "Unknown";
    gun.Shoot();
    runFor(0.3f);
    EXPECT_EQ(harmTo(dummy), 256);
}

// The dummy at the side is the closest of all, about 21 away, but lies too far off the axis. Of
// the two inside the cone the one at (25, 0, 60) is nearer, at 65 against 92.
TEST_F(Launchers, ASeekerLocksOnTheNearestInItsConeAndItsMissileTurnsToIt) {
    WeaponLauncher& gun = addGun(projectiles::missile());
    // The launcher's object doubles as the main camera, so the view and the aim point the same
    // way.
    gun.object().setTag("MainCamera");
    gun.object().add<Camera>();
    gun.Seeker = true;
    auto &aside = addDummy({20, 0, 5}), &nearest = addDummy({25, 0, 60}), &further = addDummy({-20, 0, 90});
    step();
    // Locking on takes time, so one step is not enough. Losing the lock is immediate: one step
    // after the gun has turned round the target is gone.
    EXPECT_FALSE(gun.target);
    runFor(2);
    EXPECT_TRUE(isShown("Dummy 65m."));
    gun.Shoot();
    runFor(3);
    EXPECT_EQ(harmTo(nearest), 200);
    EXPECT_EQ(harmTo(aside) + harmTo(further), 0);
    gun.object().setAngles({0, 180, 0});
    step();
    EXPECT_FALSE(gun.target);
}

// The dummy is about 122 away and so within the lock distance of 200 from the start. An empty
// Target after 41 steps is therefore due to the delay, not to the range.
TEST_F(Launchers, ASeekingMissileWaitsBeforeItLooksForATarget) {
    auto& dummy = addDummy({20, 0, 120});
    MoverMissile& mover = *fire(projectiles::missile(), {0, 5, 0}, {0, 5, 9})->get<MoverMissile>();
    mover.Seeker = true;
    mover.DistanceLock = 200;
    step(41);
    EXPECT_FALSE(mover.Target);
    runFor(2);
    EXPECT_EQ(harmTo(dummy), 200);
}

class WeaponPanel : public Launchers {
protected:
    WeaponPanel() {
        // The first entry is left empty and the guns follow in the second and third.
        tank.WeaponLists = {nullptr, left.object(), right.object()};
        // The panel is wired by hand, with a child object for each part and text it refers to.
        // Tank and Player are the same object, so the two modes differ only in the panel's own
        // state.
        panel = spawn<WeaponSwitcher>([&](WeaponSwitcher& switcher) {
            SceneObject& root = switcher.object();
            switcher.Tank = switcher.Player = tank.object();
            for (auto* part :
                 {&switcher.machine_gun, &switcher.rockets, &switcher.air_strike_pack, &switcher.health_,
                  &switcher.left, &switcher.right, &switcher.storePanel, &switcher.joystic, &switcher.joystic2})
                *part = root.addChild("Part");
            for (auto* text : {&switcher.label, &switcher.ammosLeft, &switcher.airstrike_Left, &switcher.health_left})
                *text = root.addChild("Text").add<Text>();
            switcher.storePanel->setActive(false);
            switcher.air_strike_limit = 2;
        });
    }

    // These initialisers run before the constructor's body, which relies on the guns and the tank
    // being there.
    WeaponLauncher &left = addGun(), &right = addGun();
    WeaponController& tank = createObject("Tank").add<WeaponController>();
    Ref<WeaponSwitcher> panel;
};

// The first 0.3 seconds cost only the left gun, the next 0.3 both, which leaves the left one round
// behind the right. The last second comes after the release and must cost nothing.
TEST_F(WeaponPanel, HoldingFireShootsOneGunOnFootAndBothInTheTank) {
    panel->OnPressedState();
    runFor(0.3f);
    panel->setPlayer_asTank();
    runFor(0.3f);
    panel->OnReleaseState();
    runFor(1);
    EXPECT_EQ(left.Ammo, 8);
    EXPECT_EQ(right.Ammo, 9);
}

// The second strike finds the stock at 0 and must not take it below. Time still runs at that
// point; it stops only when rightClick brings up the store.
TEST_F(WeaponPanel, SpendsItsStockAndThenOpensTheStore) {
    prefs().setInt("air_strike_count", 1);
    panel->airstrike_fire();
    panel->airstrike_fire();
    EXPECT_EQ(prefs().getInt("air_strike_count"), 0);
    EXPECT_EQ(timeScale(), 1);
    panel->rightClick();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(panel->storePanel->isActive() && !panel->joystic->isActive() && panel->joystic2->isActive());
}

// Hiding the rockets and showing the air strike is all that sets the starting page. From there one
// step right reaches health, the end of the row, where the right arrow disappears; three steps
// left reach the rockets, where the left one does.
TEST_F(WeaponPanel, TheLeftArrowLeadsFromHealthBackToTheRockets) {
    panel->rockets->setActive(false);
    panel->air_strike_pack->setActive(true);
    panel->rightClick();
    EXPECT_TRUE(panel->health_->isActive() && !panel->right->isActive());
    for (const auto& page : {panel->air_strike_pack, panel->machine_gun, panel->rockets}) {
        panel->leftClick();
        EXPECT_TRUE(page->isActive());
    }
    EXPECT_TRUE(panel->right->isActive() && !panel->left->isActive());
}

} // namespace
} // namespace redoubt
