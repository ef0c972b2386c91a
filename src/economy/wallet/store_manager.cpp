/*
 * Keeps the player's balances as integers in the preferences, one key each. Nothing is cached: the
 * getters read the save and each change is written back at once. Currencies and consumables go
 * through SavedCount, which does the arithmetic, while armour has a 0 or 1 for each id and a
 * separate key for the selected one.
 */
#include "economy/wallet/store_manager.h"

#include <algorithm>
#include <limits>

#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

struct SavedCount {
    const char* key;

    int get(int absent = 0) const { return prefs().getInt(key, absent); }

    // Takes 64 bits so that the sum of two ints arrives whole: 2147483647 + 1 is cut back to
    // 2147483647 and does not wrap to a negative balance.
    void set(std::int64_t value) const {
        using Limits = std::numeric_limits<int>;
        prefs().setInt(key, static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max())));
    }

    void add(std::int64_t quantity, int absent = 0) const { set(get(absent) + quantity); }
    /// An earlier debt is forgiven; a new one is not prevented.
    void spend(std::int64_t quantity) const { set(std::max(get(), 0) - quantity); }
};

// These keys name entries in the player's save, so respelling one, however odd it looks, would
// lose the balance stored under it.
constexpr SavedCount coins{"TotalCoins"};
constexpr SavedCount cash{"TotalCash"};
constexpr SavedCount experience{"TotalXP"};
constexpr SavedCount spins{"TotalSpins"};
constexpr SavedCount medicalPacks{"MedicPackCount"};
constexpr SavedCount missiles{"MissilesCount"};
constexpr SavedCount grenades{"Gernades"};
constexpr SavedCount airStrikes{"AirStrikeCount"};
constexpr const char* selectedArmourKey = "SelectedArmour";

std::string ownedArmourKey(int id) {
    return format("PurchaseArmour{}", id);
}

} // namespace

void StoreManager::onAlive() {
    // Only a copy that keepFirstCopy accepts registers itself, so a refused one does not replace
    // the instance that others reach.
    if (keepFirstCopy()) ins() = hub().storeManager = *this;
}

void StoreManager::addCoins(int quantity) {
    coins.add(quantity);
}

void StoreManager::consumeCoins(int quantity) {
    coins.spend(quantity);
}

int StoreManager::GetTotalCoinsCount() const {
    return coins.get();
}

void StoreManager::addCash(int quantity) {
    cash.add(quantity);
}

void StoreManager::consumeCash(int quantity) {
    cash.spend(quantity);
}

int StoreManager::GetTotalCashCount() const {
    return cash.get();
}

void StoreManager::addXP(int quantity) {
    experience.add(quantity);
}

int StoreManager::GetTotalXPCount() const {
    return experience.get();
}

void StoreManager::addSpins(int quantity) {
    spins.add(quantity);
}

void StoreManager::consumeSpin() {
    // Raising the count to at least 1 before the step keeps the result from falling below 0: 5
    // becomes 4, and 0 stays 0.
    spins.set(std::max(spins.get(), 1) - 1);
}

int StoreManager::GetTotalSpins() const {
    return spins.get();
}

void StoreManager::GiveMediPack(int quantity) {
    medicalPacks.add(quantity);
}

int StoreManager::GetMediPackCount() const {
    return medicalPacks.get();
}

void StoreManager::GiveMissile(int quantity) {
    missiles.add(quantity);
}

int StoreManager::GetMissileCount() const {
    return missiles.get();
}

void StoreManager::GiveGernades(int quantity) {
    grenades.add(quantity, 1);
}

int StoreManager::GetGernadesCount() const {
    return grenades.get();
}

void StoreManager::GiveAirStrike(int quantity) {
    airStrikes.add(quantity);
}

int StoreManager::GetAirStrikeCount() const {
    return airStrikes.get();
}

int StoreManager::GetSelectedArmour() const {
    // An unsaved choice reads as noArmour and not as 0, which is a position in the armour lists.
    return prefs().getInt(selectedArmourKey, noArmour);
}

void StoreManager::SetSelectedArmour(int id) {
    prefs().setInt(selectedArmourKey, id);
}

bool StoreManager::isArmourPurchased(int id) const {
    return prefs().getInt(ownedArmourKey(id)) != 0;
}

void StoreManager::setArmourPurchased(int id) {
    prefs().setInt(ownedArmourKey(id), 1);
}

void StoreManager::consumeArmour(int id) {
    // The selection has its own key and stays as it is, so clearing it takes a separate call.
    prefs().setInt(ownedArmourKey(id), 0);
}

} // namespace redoubt
