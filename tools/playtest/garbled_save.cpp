/*
 * Fills the preferences with absurd values under the names that the game uses. garbleSave spells
 * out each key pattern into real keys, skips about half of them by chance, and hands the rest to
 * garble, which picks a value and stores it. All the choices come from the Random passed in and
 * the keys are visited in a fixed order, so the same state of it gives the same save.
 */
#include "playtest/garbled_save.h"

#include <limits>
#include <sstream>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace redoubt {
namespace {

// Each "{0}" and "{1}" stands for every small number.
constexpr const char* numberKeys = R"(
    TotalCoins TotalCash TotalXP TotalSpins MedicPackCount MissilesCount Gernades AirStrikeCount SelectedArmour
    PurchaseArmour{0} GunUnlocked{0} Gun{0}Clip Gun{0}Damage Gun{0}Reload Gun{0}Zoom Gun{0}FireRate Gun{0}Ammo
    total_coins air_strike_count medic_pack_count missilesCount shield_{0} armour_selected armour_equipped
    mini_gun_unlocked rocket_launcher_unlocked
    DailyLoginDay DailyLoginStarted DailyLoginDay{0}isClaimed DailyLoginPendingPrize DailyLoginPendingRegular
    DailyBonusDay DailyBonusStarted DailyBonusDay{0}isclaimed
    DailyTaskDay Day{0}Task{1}progress Day{0}Task{1}isCompleted Day{0}Task{1}isClaimed
    AchievementModel{0}progress AchievementModel{0}isCompleted AchievementModel{0}isClaimed
    LevelPlayedStatus_{0}_{1} LevelWinStatus_{0}_{1} LevelLoseStatus_{0}_{1} LevelContinueLoseStatus_{0}_{1}
    failedGiftCount{0} PlayerScore sound music tutorialCompleted tutorialStep DDValue Notification1 Missions_version)";
// Kept apart from the numbers because the type of a list decides which values its keys mostly get.
constexpr const char* fractionKeys = "sensitivity";
constexpr const char* textKeys =
    "unlockedMissions Language Music Audio DailyLoginTime DailyBonusTime DailyTaskStartedTime HostNotifications";

// The values must stay 0, 1 and 2, since garble makes a Type from a random number below 3.
enum class Type { number, fraction, text };

void garble(const std::string& key, Type type, Random& chance) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    static std::vector numbers{Int::min(), -1000, -2, -1, 0, 1, 2, 5, 8, 31, 1000, Int::max(), Int::max()};
    // Besides the infinities and the NaN, which equals nothing and fails every ordered comparison,
    // there is 1e-40, too small for a normal float.
    static std::vector fractions{-Float::infinity(), -1.f, 0.f, 1e-40f, 1e30f, Float::infinity(), Float::quiet_NaN()};
    // Among these are the largest signed 64-bit number, pairs like those in the level keys, bytes
    // that are not valid UTF-8 next to formatting marks, and a very long word.
    static std::vector<std::string> texts{
        "",    "yes", "0",   "-1",          "9223372036854775807", "3_5",
        "1_9", "9_1", "0_0", "32767_32767", "\xFF\xC0{}%s\n",      std::string(9999, 'W')};

    // One key in eight gets a type drawn from all three. A third of those draws give the right
    // type again, so about one key in twelve holds a value of the wrong type.
    switch (chance.below(0, 8) == 0 ? Type(chance.below(0, 3)) : type) {
        case Type::number: return prefs().setInt(key, chance.pick(numbers));
        case Type::fraction: return prefs().setFloat(key, chance.pick(fractions));
        case Type::text: return prefs().setString(key, chance.pick(texts));
    }
}

} // namespace

void garbleSave(Random& chance) {
    constexpr int smallNumbers = 24;
    for (const auto& [keys, type] :
         {std::pair{numberKeys, Type::number}, {fractionKeys, Type::fraction}, {textKeys, Type::text}}) {
        std::istringstream patterns(keys);
        for (std::string pattern; patterns >> pattern;) {
            // A pattern without the placeholder gets a single round, so that its key is not tried
            // 24 times. "PlayerScore" gives 1 key, "Gun{0}Clip" 24, and "Day{0}Task{1}progress" 24
            // times 24, or 576.
            const auto choices = [&](const char* place) {
                return pattern.find(place) == pattern.npos ? 1 : smallNumbers;
            };
            for (int first = 0; first < choices("{0}"); ++first)
                for (int second = 0; second < choices("{1}"); ++second)
                    if (chance.below(0, 2) == 0) garble(format(pattern, first, second), type, chance);
        }
    }
}

} // namespace redoubt
