/*
 * Keeps the older store's coins, stocks and upgrade levels in the preferences, with copies in the
 * fields that the pages draw. `onAlive` writes the starting values that are absent, and
 * `onFirstFrame` loads the fields and works out the upgrade prices. Purchases go through `buy`,
 * which checks the copied coin total, writes the new balance and stock, and reloads the copies.
 * The methods around it choose the key and decide what happens when the coins fall short.
 */
#include "economy/store/older_store.h"

#include "foundation/old_lines.h"
#include "interface/hud/ui_controller.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

// A number in the preferences, with the value it has until one is saved.
struct SavedCount {
    const char* key;
    int initial;

    int get() const { return prefs().getInt(key, initial); }
};

constexpr SavedCount coins{"total_coins", 0};
constexpr SavedCount airStrikes{"air_strike_count", 1};
constexpr SavedCount medicalPacks{"medic_pack_count", 1};
constexpr SavedCount missiles{"missilesCount", 1};
// The position is the shield's number. A new player owns only shield 0, which is also the one
// `wornShield` starts with.
constexpr SavedCount shields[] = {{"shield_0", 1}, {"shield_1", 0}, {"shield_2", 0}, {"shield_3", 0}, {"shield_4", 0}};
constexpr SavedCount wornShield{"armour_selected", 0};
constexpr SavedCount hasBoughtShield{"armour_equipped", 0};
constexpr SavedCount miniGunLevel{"mini_gun_unlocked", 0};
constexpr SavedCount rocketLauncherLevel{"rocket_launcher_unlocked", 0};

void seed(const SavedCount& count) {
    // A value already saved is left alone. The starting ones have to be written out because `buy`
    // reads a stock by its key without giving the initial value.
    if (!prefs().has(count.key)) prefs().setInt(count.key, count.initial);
}

} // namespace

void store::onAlive() {
    // Outside a battle the store opens at once; in a battle it waits for `showStore`.
    if (!is_game_play) is_store_selected = true;
    for (const auto& count :
         {coins, airStrikes, medicalPacks, missiles, wornShield, hasBoughtShield, miniGunLevel, rocketLauncherLevel})
        seed(count);
    for (const auto& count : shields) seed(count);
}

void store::onFirstFrame() {
    armour_type_euiped = wornShield.get();
    get_count_of_items();
    priceUpgrades();
    is_weapon_screen = show_not_enough_propmt = false;
}

void store::onMessage(const Message& message) {
    message.answer("showStore", *this, &store::showStore);
    message.answer("coins_increased", *this, &store::coins_increased);
}

void store::showStore() {
    is_store_selected = true;
    get_count_of_items();
}

void store::leave() {
    if (joystic) storepanel->setActive(false);
    is_store_selected = false;
    // `onGui` stopped the time when the store opened, so it must run again before the battle or
    // the menu takes over.
    setTimeScale(1);
    if (is_game_play) {
        findFirst<UIController>()->hideStore();
    } else {
        scenes().load("MainMenu");
    }
}

void store::get_count_of_items() {
    total_coins = coins.get();
    total_medi_pack = medicalPacks.get();
    total_missile_pack = missiles.get();
    total_air_strike_pack = airStrikes.get();
    for (int shield = 0; shield < max_type_of_shields; ++shield) shield_count_array[shield] = shields[shield].get();
    // Sent last, when the fields already hold the new counts.
    if (is_game_play) object().send("refresh_values");
}

void store::set_count_ingame(int medicalPackCount, int missileCount, int airStrikeCount) {
    total_medi_pack = medicalPackCount;
    // With 3 missiles shown, a count of 5 leaves 3 and a count of 2 shows 2. Nothing is saved, so
    // the next `get_count_of_items` brings back the stored numbers.
    total_missile_pack = std::min(total_missile_pack, missileCount);
    total_air_strike_pack = airStrikeCount;
}

void store::watchVideo_from_Store() {
    logOldLine("Showing Video");
}

bool store::buy(std::string_view key, int count, int price) {
    // Coins equal to the price are enough. On a refusal nothing is written.
    if (total_coins < price) {
        show_not_enough_propmt = true;
        return false;
    }
    prefs().setInt(coins.key, total_coins - price);
    // The addition stops at the limit of `int` instead of overflowing.
    prefs().setInt(key, saturatingAdd(prefs().getInt(key), count));
    get_count_of_items();
    return true;
}

void store::buy_medic_pack(int count, int price) {
    if (buy(medicalPacks.key, count, price)) return;
    // The page closes under the prompt, so dismissing the prompt leads back to the main page.
    is_medi_pack_screen = false;
    logOldLine("total_coins>=current_price");
}

void store::buy_misisle_pack(int count, int price) {
    if (buy(missiles.key, count, price)) return;
    is_missile_pack_screen = false;
    logOldLine("total_coins>=current_price");
}

void store::buy_air_strike_pack(int count, int price) {
    if (!buy(airStrikes.key, count, price)) is_air_strike_pack_screen = false;
}

void store::buy_armour_pack(int shield, int price) {
    // `at` throws for a number outside the five shields before coins are taken.
    if (!buy(std::to_array(shields).at(shield).key, 1, price)) {
        is_armour_pack_screen = false;
    } else if (hasBoughtShield.get() == 0) {
        // The first shield bought is put on at once; later ones wait for a press on the shield
        // page.
        wear(shield);
        prefs().setInt(hasBoughtShield.key, 1);
    }
}

void store::wear(int shield) {
    armour_type_euiped = shield;
    prefs().setInt(wornShield.key, shield);
}

void store::buy_weapon_upgrade(int id) {
    if (id == miniGun && !buy(miniGunLevel.key, 1, mini_gun_upgrade_price))
        logOldLine("total_coins>=mini_gun_upgrade_price");
    if (id == rocketLauncher && !buy(rocketLauncherLevel.key, 1, rocket_launcher_upgrade_price)) {
        logOldLine("total_coins>=rocket_launcher_upgrade_price");
    }
    priceUpgrades();
}

void store::priceUpgrades() {
    // The price rises with the level already bought: 1000, 2500, 4000 for the mini gun and 1200,
    // 2500, 3800 for the rocket launcher. It has to be worked out again after a level changes.
    mini_gun_upgrade_price = 1000 + 1500 * miniGunLevel.get();
    rocket_launcher_upgrade_price = 1200 + 1300 * rocketLauncherLevel.get();
}

} // namespace redoubt
