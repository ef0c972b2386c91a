#pragma once

#include <vector>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// The wallet: the player's currencies and consumables, which live in the save, and the store's offers.
/// It refuses nothing, so whoever spends tests the balance first. Sums stop at the limits of an int.
class StoreManager final : public LongLived<StoreManager> {
public:
    static constexpr int noArmour = -1;
    static inline PerRun<Ref<StoreManager>> ins;

    // Entry i of a pair of lists is one offer. Medical packs and armour are paid in cash, whatever the names say.
    std::vector<int> mediPackCoinPrice{200, 500, 800};
    std::vector<int> mediPackItemCount{1, 3, 5};
    std::vector<int> missilePackCoinPrice{100, 500, 1000};
    std::vector<int> missilePackItemCount{1, 3, 5};
    std::vector<int> airStrikePackCoinPrice{100, 500, 1000};
    std::vector<int> airStrikePackItemCount{1, 3, 5};
    std::vector<int> armourPackCoinPrice{200, 400, 600, 1000};
    std::vector<int> armourPackItemCount{120, 140, 160, 200}; ///< Each armour's strength.

    void addCoins(int quantity);
    void consumeCoins(int quantity);
    int GetTotalCoinsCount() const;

    void addCash(int quantity);
    void consumeCash(int quantity);
    int GetTotalCashCount() const;

    void addXP(int quantity);
    int GetTotalXPCount() const;

    void addSpins(int quantity);
    void consumeSpin();
    int GetTotalSpins() const;

    // A negative quantity uses the item up.
    void GiveMediPack(int quantity);
    int GetMediPackCount() const;
    void GiveMissile(int quantity);
    int GetMissileCount() const;
    void GiveGernades(int quantity);
    int GetGernadesCount() const;
    void GiveAirStrike(int quantity);
    int GetAirStrikeCount() const;

    /// The armour chosen for the next battle, or `noArmour`.
    int GetSelectedArmour() const;
    void SetSelectedArmour(int id);
    void SetSelectedArmourNone() { SetSelectedArmour(noArmour); }
    bool isArmourPurchased(int id) const;
    void setArmourPurchased(int id);
    void consumeArmour(int id);

private:
    void onAlive() override;
};

} // namespace redoubt
