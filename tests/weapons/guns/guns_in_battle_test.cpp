/*
 * Plays the guns inside a whole battle opened from stage text, rather than on a bare range. Each
 * test states the guns with clip and reserve, starts the battle, presses buttons or keys and reads
 * the figures on the display or the health of a wall. fightWith must run first, since it sets the
 * inventory that the other helpers use, and it may be called again to start over with other guns.
 * One test also swaps in a guns file of its own before the battle opens.
 */
#include <algorithm>

#include "battle/enemies/common_enemy_behaviour.h"
#include "content/layers.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/physics_test.h"
#include "support/widget_driver.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

class GunsInBattle : public BattleTest {
protected:
    /// A battle with these guns, whose one soldier stands far off.
    void fightWith(std::string_view guns, std::string_view more = {}) {
        // Doubled braces stand for literal ones in the stage text. Both arguments are pasted in as
        // they are, so they must be valid there by themselves; an empty `more` just leaves a blank
        // line.
        openStage(format("guns: {}\n{}\nlocations: [{{soldiers: [{{units: [{{kind: rifleman, at: [60, 60]}}]}}]}}]",
                         guns, more));
        beginBattle();
        runFor(2);
        // Looked up anew after each start, as the selector of an earlier battle is not the one in
        // use now.
        inventory = findFirst<weaponselector>();
    }

    // Follows currentWeapon at the moment of the call, so a reference kept across a switch still
    // means the former gun.
    LoadedWeapon& inHand() const { return *inventory->Weapons[inventory->currentWeapon]->get<LoadedWeapon>(); }
    std::string figures() const { return inventory->ammotext->text(); }

    void fireOnce() {
        tap("Fire1");
        runFor(0.6f);
    }
    // Three seconds cover a clip change as well as three rounds loaded singly into the revolver.
    void reload() {
        tap("Reload");
        runFor(3);
    }

    static void hold(Key key, bool down) { input().send(KeyEvent{key, down}); }

    Ref<weaponselector> inventory;
};

/// A guns file whose pistol is described by `pistol`, with its key and name, and enough else to be one.
std::string gunsWithPistol(std::string_view pistol) {
    // The rifle and the shotgun get these tracks and a straight shot, so that only the pistol
    // varies. The pistol gets the tracks alone: its own text has to bring price, Damage and shot.
    constexpr std::string_view tracks = "Clip: 12, Reload: 1, Zoom: 50, FireRate: 1, Ammo: 100";
    constexpr std::string_view straight = "shot: {spread: 0, aimed: 0, range: 100, pellets: 1}";
    return format(
        "sold:\n"
        "  - {{key: pistol, name: Test pistol, {}, {}}}\n"
        "  - {{key: rifle, name: Test rifle, price: 1, Damage: 1, {}, {}}}\n"
        "  - {{key: shotgun, name: Test shotgun, price: 1, Damage: 1, {}, {}}}\n"
        "melee: {{damage: 50, reach: 3, spread: 0.1, push: 500}}\n"
        "grenades: {{carried: 3, force: 200}}\n",
        pistol, tracks, straight, tracks, straight, tracks);
}

/// A wall that counts as an enemy and is too healthy to die, square to the line of fire and that far along it.
CommonEnemyBehaviour& addTargetAhead(float distance) {
    // The box is 1 deep and is placed by its centre, so half of that is added to put its near face
    // at `distance`: for 10 the centre lies at 10.5. It copies the eye's rotation, which is why it
    // must be added after the player has taken up position.
    const SceneObject& eye = findFirst<raycastfire>()->object();
    SceneObject& wall = addBox("Target", eye.position() + eye.forward() * (distance + 0.5f), {12, 6, 1});
    wall.setRotation(eye.rotation());
    wall.setTag("Enemy");
    wall.setLayer(layers::enemy);
    auto& target = wall.add<CommonEnemyBehaviour>();
    target.health = 100'000;
    return target;
}

TEST_F(GunsInBattle, APistolShootsAsItsLineInTheGunsFileSays) {
    struct Case {
        std::string_view shot;
        float distance;
        float harm; ///< Of one shot, whose every pellet does 7; a negative one is less than the figure given.
    };
    // Five pellets of 7 make 35. A range of 15 falls short of the wall at 20 and gives 0, while 25
    // reaches it. In the last case 20 pellets could do 140, but with a spread of 4 some must miss,
    // so the harm has to stay below that.
    const Case cases[] = {
        {"{spread: 0, aimed: 0, range: 100, pellets: 5}", 10, 35},
        {"{spread: 0, aimed: 0, range: 15, pellets: 5}", 20, 0},
        {"{spread: 0, aimed: 0, range: 25, pellets: 5}", 20, 35},
        {"{spread: 4, aimed: 0, range: 100, pellets: 20}", 10, -140},
    };
    for (const Case& shot : cases) {
        // The guns file is set before the battle opens, so that the battle starts with it.
        useGuns(gunsWithPistol(format("price: 321, Damage: 7, shot: {}", shot.shot)));
        fightWith("[{gun: pistol, clip: 12, reserve: 0}]");
        ASSERT_EQ(inHand().object().name(), "pistol");
        // Or it would go on firing at what the crosshair rests on.
        findFirst<raycastfire>()->autoFire = false;
        CommonEnemyBehaviour& target = addTargetAhead(shot.distance);
        fireOnce();
        const float harm = 100'000 - target.health;
        if (shot.harm >= 0)
            EXPECT_FLOAT_EQ(harm, shot.harm) << shot.shot;
        else
            EXPECT_LT(harm, -shot.harm) << shot.shot;
        // The price from the same line must reach the store's model too.
        EXPECT_EQ(hub().weaponManager->GetGunModelWithId(0).weaponCost, 321);
    }
}

// A whole clip is swapped while the reserve can fill one: 19 / 27 becomes 20 / 7. Below that the
// rounds are added to what is there: 19 / 7 becomes 20 / 6, and the machinegun's 20 / 5 becomes 25
// / 0.
TEST_F(GunsInBattle, AReloadFromASmallReserveKeepsWhatTheClipHeld) {
    fightWith("[{gun: pistol, clip: 20, reserve: 27}]");
    for (const char* expected : {"20 / 7", "20 / 6"}) {
        fireOnce();
        reload();
        EXPECT_EQ(figures(), expected);
    }
    fightWith("[{gun: machinegun, clip: 50, reserve: 5}]");
    // Set directly, to save firing thirty rounds.
    inHand().currentammo = 20;
    reload();
    EXPECT_EQ(figures(), "25 / 0");
}

// Of the nine rounds given, six fit and three join the ten in reserve. Three shots then leave 3 /
// 13, and the reload moves three back for 6 / 10.
TEST_F(GunsInBattle, TheRevolverPutsWhatItsChambersCannotHoldBackInTheReserve) {
    fightWith("[{gun: revolver, clip: 9, reserve: 10}]");
    EXPECT_EQ(figures(), "6 / 13");
    for (int shot = 0; shot < 3; ++shot) fireOnce();
    reload();
    EXPECT_EQ(figures(), "6 / 10");
}

// The choice of gun and its appearance are separate: while hideweapons is set, currentWeapon and
// the display change at once, but no weapon object becomes active until the climb is over.
TEST_F(GunsInBattle, OnALadderAGunMayBeChosenButComesOutOnlyAtTheTop) {
    fightWith("[{gun: rifle, clip: 30, reserve: 90}, {gun: pistol, clip: 12, reserve: 48}]",
              "start: {at: [-38, 37], turn: 90}\nprops: [{kind: ladder, at: [-36.1, 37], turn: 270}]");
    const int rifle = inventory->currentWeapon;
    const auto anyGunOut = [&] {
        return std::ranges::any_of(inventory->Weapons, [](const auto& gun) { return gun->isActiveSelf(); });
    };
    // Each gun has been in hand once, so the display knows both reserves.
    for (int turn = 0; turn < 2; ++turn) {
        // Two guns and two turns bring the rifle back. The wait of selectInterval is needed for
        // the second press to count.
        tap("CycleWeapons");
        runFor(inventory->selectInterval);
    }
    ASSERT_EQ(inventory->currentWeapon, rifle);
    hold(Key::W, true);
    runFor(1);
    // W keeps the player moving against the ladder while X is held, until the climb hides the
    // guns.
    hold(Key::X, true);
    ASSERT_TRUE(runUntil([&] { return inventory->hideweapons; }, 2));
    hold(Key::X, false);

    // Fire1 stays down for the whole climb, to prove that neither the hidden rifle nor the newly
    // chosen pistol spends a round: the rifle must still hold 30 and the pistol show 12 / 48.
    input().send(WheelEvent{1});
    input().feedButton("Fire1", true);
    runFor(0.8f);
    ASSERT_TRUE(inventory->hideweapons) << "still climbing";
    EXPECT_NE(inventory->currentWeapon, rifle);
    EXPECT_FALSE(anyGunOut());
    EXPECT_EQ(figures(), "12 / 48");
    ASSERT_TRUE(runUntil([&] { return !inventory->hideweapons; }, 5));
    input().feedButton("Fire1", false);
    EXPECT_EQ(inventory->Weapons[rifle]->get<LoadedWeapon>()->currentammo, 30);
    // Onto the roof, or it would fall back onto the ladder.
    runFor(0.5f);
    hold(Key::W, false);

    runFor(1);
    EXPECT_FALSE(inventory->hideweapons);
    EXPECT_TRUE(inventory->Weapons[inventory->currentWeapon]->isActiveSelf());
    EXPECT_EQ(figures(), "12 / 48");
}

} // namespace
} // namespace redoubt
