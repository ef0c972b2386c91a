#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

class GunsInBattle : public BattleTest {
protected:
    /// A battle with these guns, whose one soldier stands far off.
    void fightWith(std::string_view guns, std::string_view more = {}) {
        openStage(format("guns: {}\n{}\nlocations: [{{soldiers: [{{units: [{{kind: rifleman, at: [60, 60]}}]}}]}}]",
                         guns, more));
        beginBattle();
        runFor(2);
        inventory = findFirst<weaponselector>();
    }

    LoadedWeapon& inHand() const { return *inventory->Weapons[inventory->currentWeapon]->get<LoadedWeapon>(); }
    std::string figures() const { return inventory->ammotext->text(); }

    void fireOnce() {
        tap("Fire1");
        runFor(0.6f);
    }
    void reload() {
        tap("Reload");
        runFor(3);
    }

    static void hold(Key key, bool down) { input().send(KeyEvent{key, down}); }

    Ref<weaponselector> inventory;
};

TEST_F(GunsInBattle, AReloadFromASmallReserveKeepsWhatTheClipHeld) {
    fightWith("[{gun: pistol, clip: 20, reserve: 27}]");
    for (const char* expected : {"20 / 7", "20 / 6"}) {
        fireOnce();
        reload();
        EXPECT_EQ(figures(), expected);
    }
    fightWith("[{gun: machinegun, clip: 50, reserve: 5}]");
    inHand().currentammo = 20;
    reload();
    EXPECT_EQ(figures(), "25 / 0");
}

TEST_F(GunsInBattle, TheRevolverPutsWhatItsChambersCannotHoldBackInTheReserve) {
    fightWith("[{gun: revolver, clip: 9, reserve: 10}]");
    EXPECT_EQ(figures(), "6 / 13");
    for (int shot = 0; shot < 3; ++shot) fireOnce();
    reload();
    EXPECT_EQ(figures(), "6 / 10");
}

} // namespace
} // namespace redoubt
