/*
 * Reads the economy's data files into the models that the shop, the calendars, the wheel and the
 * goals use. The readers work alike: load a file, refuse unknown keys, check each value on the
 * node it came from, and return plain vectors. Nothing is cached here, so each call reads its file
 * again; installEconomy calls them all once at the start just for the checks. In several lists the
 * position carries meaning, such as the kind of reward or the day, so the order of keys and
 * entries must be kept.
 */
#include "content/economy/economy_data.h"

#include <algorithm>

#include "economy/daily/free_spin.h"
#include "economy/wallet/store_manager.h"
#include "platform/storage/data_node.h"

namespace redoubt {

namespace {

// Zero is refused as well, so a reward that is not given has to be left out of the file, not
// written as 0.
int positive(const DataNode& node) {
    node.require(node.as<int>() > 0, "expected a number above 0");
    return node.as<int>();
}

/// The amount under each key, 0 for those that are absent.
std::vector<int> amounts(const DataNode& node, std::initializer_list<std::string_view> keys) {
    // The result is as long as `keys` and in the same order, whatever the file's order: for cash
    // and coins, a node with just 5 coins gives {0, 5}.
    std::vector<int> found;
    for (const std::string_view key : keys) found.push_back(node.has(key) ? positive(node[key]) : 0);
    return found;
}

std::vector<Offer> readPacks(const DataNode& list) {
    std::vector<Offer> offers;
    for (const DataNode& offer : list.items()) {
        offer.allowOnly({"count", "price"});
        offers.push_back({.amount = positive(offer["count"]), .price = positive(offer["price"])});
    }
    list.require(!offers.empty(), "expected at least one offer");
    return offers;
}

// Reads what tasks and achievements have in common and leaves `type` for the caller to set. The
// reference points into `goals`, so it is good only until the next goal is added.
template <class Model>
Model& addGoal(std::vector<Model>& goals, const DataNode& node) {
    node.allowOnly({"id", "type", "steps", "cash", "coins", "name", "details"});
    // Comparing the two answers with != makes this an exclusive or: both rewards fail, and so does
    // neither.
    node.require(node.has("cash") != node.has("coins"), "expected a reward of either cash or coins");
    const int id = positive(node["id"]);
    // Has to come before emplace_back, or the new goal would be counted as its own duplicate. Ids
    // are unique within the list passed in: for tasks that is one day, for achievements the whole
    // file.
    node["id"].require(std::ranges::count(goals, id, &Goal::id) == 0, "expected an id of its own");
    Model& goal = goals.emplace_back();
    goal.id = id;
    goal.name = node.get<std::string>("name");
    goal.details = node.get<std::string>("details");
    goal.totalSteps = positive(node["steps"]);
    goal.rewardType = amounts(node, {"cash", "coins"});
    return goal;
}

void addTask(DailyTaskGroup& day, const DataNode& node) {
    const int type = node["type"].oneOf<int>({{"tenMinutesPlayed", TaskType::tenMinutesPlayed},
                                              {"twentyMinutesPlayed", TaskType::twentyMinutesPlayed},
                                              {"firstStageWon", TaskType::firstStageWon},
                                              {"stageWon", TaskType::stageWon},
                                              {"animalHunted", TaskType::animalHunted},
                                              {"upgradeBought", TaskType::upgradeBought}});
    // Checked while the list holds just the earlier tasks of the day; addGoal appends the new one
    // afterwards.
    node["type"].require(std::ranges::count(day.dailyTaskModelsList, type, &Goal::type) == 0,
                         "expected at most one task of a type in a day");
    TaskModel& task = addGoal(day.dailyTaskModelsList, node);
    task.type = type;
    task.dayId = day.id;
}

} // namespace

// Splits each list of offers into parallel lists of counts and prices, where the same index means
// the same offer. Armour passes its strength as the count, and its name is not handed over.
void StoreOffers::giveTo(StoreManager& wallet) const {
    const auto give = [](const std::vector<Offer>& offers, std::vector<int>& counts, std::vector<int>& prices) {
        // Emptied first, so that a second call replaces the offers instead of doubling them.
        counts = prices = {};
        for (const Offer& offer : offers) {
            counts.push_back(offer.amount);
            prices.push_back(offer.price);
        }
    };
    give(medicalPacks, wallet.mediPackItemCount, wallet.mediPackCoinPrice);
    give(missiles, wallet.missilePackItemCount, wallet.missilePackCoinPrice);
    give(airStrikes, wallet.airStrikePackItemCount, wallet.airStrikePackCoinPrice);
    give(armour, wallet.armourPackItemCount, wallet.armourPackCoinPrice);
}

StoreOffers readOffers() {
    const auto file = DataNode::load("economy/offers");
    file.allowOnly({"medicalPacks", "missiles", "airStrikes", "armour"});
    // The braces fill the members in the order of their declaration, so these three must keep that
    // order. Armour starts empty and is read below, because its entries have other keys.
    StoreOffers offers{readPacks(file["medicalPacks"]), readPacks(file["missiles"]), readPacks(file["airStrikes"])};
    for (const DataNode& armour : file["armour"].items()) {
        armour.allowOnly({"name", "strength", "price"});
        offers.armour.push_back(
            {armour.get<std::string>("name"), positive(armour["strength"]), positive(armour["price"])});
    }
    file["armour"].require(offers.armour.size() >= 3, "expected at least three kinds of armour");
    return offers;
}

std::vector<DailyBonusRewardItem> readBonusCalendar() {
    // This order fixes the meaning of each position in `reward`: a day with 2 spins becomes {0, 0,
    // 0, 2}.
    const std::initializer_list<std::string_view> kinds{"cash", "coins", "medicalPacks", "spins"};
    std::vector<DailyBonusRewardItem> days;
    for (const DataNode& day : DataNode::load("economy/daily_bonus").items()) {
        day.allowOnly(kinds);
        day.require(!day.entries().empty(), "expected a reward");
        // The id is worked out before the entry is added, so the first day gets 0 + 1 = 1.
        days.push_back({.id = static_cast<int>(days.size()) + 1, .reward = amounts(day, kinds)});
    }
    return days;
}

std::vector<BonusItem> readWheelSlots() {
    const auto file = DataNode::load("economy/prize_wheel");
    file.require(file.items().size() == WheelPrize::count, "expected eight slots");
    std::vector<BonusItem> slots;
    int chances = 0;
    for (const DataNode& slot : file.items()) {
        slot.allowOnly({"prize", "chance"});
        const int prize = positive(slot["prize"]), chance = positive(slot["chance"]);
        slot["prize"].require(prize <= WheelPrize::count, "expected a prize from 1 to 8");
        // Compared with what is left, not with the sum, so a huge number in the file cannot
        // overflow: after chances of 60, the next may be at most 40. A total below 100 is
        // accepted.
        slot["chance"].require(chance <= 100 - chances, "expected the chances to add up to at most 100");
        chances += chance;
        // The slot's place in the file decides its angle, in steps of 360 / 8 = 45 degrees from 0
        // to 315. The prize id does not matter here, and two slots may share a prize.
        slots.push_back(
            {prize, static_cast<float>(chance), 360.0f * static_cast<float>(slots.size()) / WheelPrize::count});
    }
    return slots;
}

std::vector<DailyTaskGroup> readTaskCalendar() {
    std::vector<DailyTaskGroup> days;
    for (const DataNode& node : DataNode::load("economy/daily_tasks").items()) {
        node.allowOnly({"dayId", "totalTasks", "tasks"});
        DailyTaskGroup& day = days.emplace_back();
        // Set before the tasks are read, because addTask copies it into each of them.
        day.id = node.get<int>("dayId");
        node["dayId"].require(day.id == std::ssize(days), "expected the days to count up from 1");
        for (const DataNode& task : node["tasks"].items()) addTask(day, task);
        day.totalTasks = positive(node["totalTasks"]);
        // The file states the number so that a task lost or added by mistake is noticed. As it
        // must be above 0, a day without tasks is refused too.
        node["totalTasks"].require(day.totalTasks == std::ssize(day.dailyTaskModelsList),
                                   "expected the number of the day's tasks");
    }
    return days;
}

std::vector<AchievementModel> readAchievements() {
    std::vector<AchievementModel> achievements;
    for (const DataNode& node : DataNode::load("economy/achievements").items()) {
        // Unlike the tasks of a day, several achievements may have the same type; just their ids
        // must differ.
        addGoal(achievements, node).type =
            node["type"].oneOf<int>({{"firstStageWon", AchievementType::firstStageWon},
                                     {"fifthStageWon", AchievementType::fifthStageWon},
                                     {"twentyMinutesPlayed", AchievementType::twentyMinutesPlayed},
                                     {"freeSpinUsed", AchievementType::freeSpinUsed},
                                     {"animalHunted", AchievementType::animalHunted},
                                     {"animalHeadShot", AchievementType::animalHeadShot}});
    }
    return achievements;
}

} // namespace redoubt
