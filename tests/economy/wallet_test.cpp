/*
 * Exercises the wallet and the gun store without any screens, checking balances at the limits of
 * int and what preferences keep across a restart. The restart test writes levels in one session
 * and reads them back through a newly spawned store.
 */
#include "economy/wallet/store_manager.h"
#include "economy/wallet/weapon_manager_store.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

class Wallet : public RuntimeTest {
protected:
    WeaponManagerStore& openGunStore(int gunCount) {
        return spawn<WeaponManagerStore>([gunCount](WeaponManagerStore& guns) {
            for (int id = 0; id < gunCount; ++id) {
                GunModel& gun = guns.gunModels.emplace_back(GunModel{.id = id});
                // The order fixes the track indices, and the names end the stored keys, as in
                // "Gun1Clip". Three values give levels 0 to 2.
                for (const char* name : {"Clip", "Damage", "Reload", "Zoom", "Rate", "Ammo"})
                    gun.upgradeItems.push_back({.name = name, .values = {12.5f, 13.5f, 20}});
            }
        });
    }
};

TEST_F(Wallet, RefusesNothingButNeverWraps) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    StoreManager& wallet = spawn<StoreManager>();
    wallet.addCoins(100);
    wallet.consumeCoins(300);
    EXPECT_EQ(wallet.GetTotalCoinsCount(), -200);
    // From -200 this gives -300, not -500: a withdrawal from a negative balance counts from zero.
    wallet.consumeCoins(300);
    EXPECT_EQ(wallet.GetTotalCoinsCount(), -300);
    wallet.addCoins(least);
    EXPECT_EQ(wallet.GetTotalCoinsCount(), least);

    wallet.addCash(most);
    wallet.addCash(1);
    // Subtracting the least int would overflow, so the balance stays at the greatest.
    wallet.consumeCash(least);
    EXPECT_EQ(wallet.GetTotalCashCount(), most);

    wallet.consumeSpin();
    EXPECT_EQ(wallet.GetTotalSpins(), 0);
    EXPECT_EQ(wallet.GetGernadesCount(), 0);
    // With nothing stored the count reads 0, but the first grant builds on 1, so 2 make 3.
    wallet.GiveGernades(2);
    EXPECT_EQ(wallet.GetGernadesCount(), 3);
}

TEST_F(Wallet, StaysReachableAfterALaterCopyHasGone) {
    spawn<StoreManager>().setArmourPurchased(3);
    openScene([](Scene& scene) { scene.create("Second wallet").add<StoreManager>(); });
    EXPECT_TRUE(StoreManager::ins()->isArmourPurchased(3));
    StoreManager::ins()->consumeArmour(3);
    // The default of -1 tells a written 0 from a missing key.
    EXPECT_EQ(prefs().getInt("PurchaseArmour3", -1), 0);
}

TEST_F(Wallet, GunsAndLevelsAreSeededOnceAndStayWithinTheirTracks) {
    WeaponManagerStore& guns = openGunStore(2);
    EXPECT_TRUE(guns.GetIsGunUnlocked(0) && !guns.GetIsGunUnlocked(1));
    guns.PurchaseGun(1);
    GunModel& gun = guns.GetGunModelWithId(1);
    // Halves round to the even number: 12.5 gives 12, and 13.5 gives 14 after the upgrade.
    EXPECT_EQ(gun.damage, 12);
    gun.upgradeDamage();
    EXPECT_EQ(gun.damage, 14);
    for (int i = 0; i < 5; ++i) gun.BuyUpgradeById(GunModel::clipSizeTrack);
    EXPECT_EQ(prefs().getInt("Gun1Clip"), 2);
    prefs().setInt("Gun1Zoom", 99);
    prefs().setInt("Gun1Ammo", -4);

    restart();
    WeaponManagerStore& more = openGunStore(3);
    EXPECT_TRUE(more.GetIsGunUnlocked(1) && !more.GetIsGunUnlocked(2));
    std::vector<int> levels;
    for (const UpgradeItem& track : more.GetGunModelWithId(1).upgradeItems) levels.push_back(track.purchasedIndex);
    // Clip stopped at 2 after five purchases, Damage was raised once, Zoom's 99 came down to 2 and
    // Ammo's -4 up to 0.
    EXPECT_THAT(levels, testing::ElementsAre(2, 1, 0, 2, 0, 0));
}

} // namespace
} // namespace redoubt
