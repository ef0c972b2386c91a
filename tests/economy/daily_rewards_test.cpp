/*
 * Plays the daily bonus, the prize wheel, the daily tasks and the achievements through the real
 * menus and compares the wallet with a purse kept by the test. The fixture adds each expected
 * reward to that purse as it is collected, so a missing or double payment shows up as a
 * difference. Days pass by moving wallTime, and a restart of the game keeps the save, which lets
 * the tests check that nothing is paid again.
 */
#include <cstdlib>
#include <ctime>

#include "economy/achievements/achievements_manager.h"
#include "economy/achievements/goal_list.h"
#include "economy/achievements/task_panel.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/daily/daily_bonus_screen.h"
#include "economy/daily/daily_task_manager.h"
#include "economy/daily/free_spin.h"
#include "economy/daily/prize_wheel.h"
#include "economy/economy_test.h"
#include "foundation/catalogue/qz_map.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace redoubt {
namespace {

using namespace std::chrono_literals;

/// Cash, coins, medical packs and stored spins: the order in which rewards list their amounts.
using Purse = std::array<int, 4>;

// A shorter list leaves the remaining kinds untouched: {0, 5} adds 5 coins and nothing else. A
// list must not be longer than the four kinds of a purse.
void add(Purse& purse, const std::vector<int>& amounts) {
    for (std::size_t kind = 0; kind < amounts.size(); ++kind) purse[kind] += amounts[kind];
}

// The prize is recognised by its message. The shield has an empty list because it changes none of
// the four amounts.
const std::map<std::string, std::vector<int>> wheelPrizes{
    {"You have got 300 cash", {300}},       {"You have got a shield", {}},
    {"You have got 500 cash", {500}},       {"You have got 3 MediKits", {0, 0, 3}},
    {"You have got 2 MediKits", {0, 0, 2}}, {"You have got free spin", {0, 0, 0, 1}},
    {"You have got 5 golds", {0, 5}},       {"You have got 10 golds", {0, 10}},
};

class DailyRewards : public EconomyTest {
protected:
    // The time zone belongs to the whole process, so it is put back for the tests that follow. A
    // null pointer stands for a home without TZ, which is then unset again.
    ~DailyRewards() override { moveToTimeZone(homeZone_ ? homeZone_->c_str() : nullptr); }

    static void moveToTimeZone(const char* zone) {
        zone ? setenv("TZ", zone, true) : unsetenv("TZ");
        // The C library takes over a changed TZ for its local time once tzset is called.
        tzset();
    }

    static Purse purse() { return {cash(), coins(), wallet().GetMediPackCount(), wallet().GetTotalSpins()}; }
    static DailyBonusController& wheel() { return *findFirst<DailyBonusController>(); }

    void awaitPrize() {
        ASSERT_TRUE(runUntil([] { return findFirst<DailyLoginUIController>()->rewardPanel->isActive(); }, 30));
        // A message that is not in the table adds nothing to the purse, so a prize paid with it
        // fails the later comparison.
        for (const auto& [message, amounts] : wheelPrizes) {
            if (isShown(message)) add(earned, amounts);
        }
        press("Prize/OK");
    }

    /// Tries every way there is to get something, and returns how many rewards that brought.
    int collectEverything() {
        int rewards = 0;
        open(MenuScreen::dailyBonus);
        if (canPress("Collect")) {
            // The number of bonuses paid so far is also the index of the next one: the first takes
            // item 0.
            add(earned, hub().dailyBonusManager->rewardItemsList.at(bonusesPaid++).reward);
            press("Collect");
            EXPECT_TRUE(runUntil([] { return shownScreen() == MenuScreen::mainMenu; }, 4));
            ++rewards;
            open(MenuScreen::dailyBonus);
        }
        // This goes past the button to the handler itself. With the bonus already taken, the call
        // must not change the wallet.
        findFirst<DailyBonusUIController>()->CollectReward();

        open(MenuScreen::prizeWheel);
        // The limit of 30 ends the loop if the wheel never stops offering spins.
        for (; canPress("Spin") && rewards < 30; ++rewards) {
            // A stored spin is expected to be used before a free one is counted. If a spin wins
            // another, earned[3] goes from 0 to 1, the next turn takes it back to 0, and freeSpins
            // stays as it was.
            if (earned[3] > 0) {
                --earned[3];
            } else {
                ++freeSpins;
            }
            press("Spin");
            awaitPrize();
        }

        open(MenuScreen::dailyTasks);
        for (const char* tab : {"Achievements", "Daily tasks"}) {
            press(tab);
            for (const auto& row : findAll<GoalRow>()) rewards += claim(*row);
        }
        EXPECT_EQ(purse(), earned);
        return rewards;
    }

    bool claim(GoalRow& row) {
        const std::string button = row.object().name() + "/Claim";
        const bool isOffered = canPress(button);
        if (isOffered) {
            add(earned, row.model->rewardType);
            press(button);
            // The message about the collected reward is gone 3.6 seconds after the claim, and the
            // next row can be pressed again.
            runFor(3.6f);
        }
        // A second claim, or one that was not offered, must pay nothing. The comparison of purses
        // in collectEverything() would show it.
        row.ClaimPressed();
        // Scrolling by the height of the row and a gap of 10 brings the next row within reach of a
        // press.
        row.object().getInParents<ScrollView>()->scrollBy(row.object().get<Widget>()->size.y + 10);
        return isOffered;
    }

    static void doTodaysTasks() {
        for (const TaskModel& task : hub().taskManager->getCurrentDayModel()->dailyTaskModelsList) {
            // One report more than needed is sent, four for a task of 3 steps, so going past the
            // goal is covered too.
            for (int report = 0; report <= task.totalSteps; ++report) hub().taskManager->report(task.type);
        }
    }

    Purse earned{};
    int bonusesPaid = 0, freeSpins = 0;

private:
    // The value is copied into a string because a later setenv may overwrite what getenv points
    // to.
    std::optional<std::string> homeZone_ = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(DailyRewards, NineDaysPayEveryRewardExactlyOnce) {
    for (int day = 1; day <= 9; ++day) {
        // Days 3, 6 and 9 begin without a restart, so there the running game has to notice the new
        // day by itself.
        SCOPED_TRACE(format("day {}", day));
        // On some days the game has been left running overnight.
        if (day % 3 != 0) {
            startGame();
            EXPECT_EQ(shownScreen(), MenuScreen::dailyBonus);
        }
        open(MenuScreen::dailyTasks);
        // The task calendar has seven days, and days 8 and 9 still show the seventh.
        EXPECT_TRUE(isShown(format("DAY {}", std::min(day, 7))));
        EXPECT_EQ(findAll<TaskModelUI>().size(), hub().taskManager->getCurrentDayModel()->dailyTaskModelsList.size());
        doTodaysTasks();
        collectEverything();
        EXPECT_EQ(bonusesPaid, day);
        EXPECT_EQ(freeSpins, day);
        EXPECT_TRUE(hub().taskManager->getCurrentDayModel()->isClaimed);

        const auto today = wallTime;
        // In these zone strings the sign is reversed: EAST-14 is 14 hours ahead of UTC and WEST+12
        // is 12 hours behind.
        moveToTimeZone(day % 2 ? "EAST-14" : "WEST+12");
        // On odd days the clock stops one second short of a full day, on even days it goes back
        // three days. Neither may bring a new reward, whatever date the local calendar shows.
        wallTime = day % 2 ? today + 24h - 1s : today - 72h;
        startGame();
        EXPECT_EQ(shownScreen(), MenuScreen::mainMenu);
        doTodaysTasks();
        EXPECT_EQ(collectEverything(), 0);
        open(MenuScreen::mainMenu);
        // The next day is counted from the saved moment, which undoes the clock change made above.
        wallTime = today + 24h;
    }
    EXPECT_TRUE(hub().achievementManager->getModelWithId(8)->isClaimed) << "seven free spins";
}

TEST_F(DailyRewards, ADeclinedBonusWaitsAndAFinishedCalendarLeadsBack) {
    pressKey(Key::Escape);
    step(3);
    EXPECT_EQ(shownScreen(), MenuScreen::mainMenu);

    // With the saved day equal to the length of the list, one more bonus can be collected. Two
    // days later the calendar is finished and pays nothing.
    prefs().setInt("DailyBonusDay", static_cast<int>(hub().dailyBonusManager->rewardItemsList.size()));
    open(MenuScreen::dailyBonus);
    press("Collect");
    const Purse paid = purse();
    EXPECT_NE(paid, Purse{});
    wallTime += 48h;
    startGame();
    open(MenuScreen::dailyBonus);
    press("Finished/OK");
    EXPECT_EQ(shownScreen(), MenuScreen::mainMenu);
    EXPECT_EQ(purse(), paid);
}

TEST_F(DailyRewards, MomentsAreSavedAsMarkedTicksAndAnUnreadableOneCountsAsNow) {
    wallTime = std::chrono::sys_days(2000y / 1 / 1);
    press("Collect");
    // The large number is the 730119 days from the start of year 1 to the start of 2000, in ticks
    // of 100 nanoseconds. Adding the smallest 64-bit value sets the top bit, so the saved text is
    // a negative number.
    EXPECT_EQ(prefs().getString("DailyBonusTime"),
              std::to_string(630'822'816'000'000'000 + std::numeric_limits<std::int64_t>::min()));

    DailyBonusManager& bonus = *hub().dailyBonusManager;
    // The damaged texts are an empty one, a word, a number with a tail, a negative number and one
    // too large for 64 bits.
    for (const char* damaged : {"", "soon", "12x", "-1", "99999999999999999999"}) {
        prefs().setString("DailyBonusTime", damaged);
        // This check must also keep the moment it assumes. If the text counted as now each time,
        // the bonus could not be ready a day later.
        bonus.checkForDay();
        EXPECT_FALSE(bonus.bonusReady) << damaged;
        wallTime += 24h;
        bonus.checkForDay();
        EXPECT_TRUE(bonus.bonusReady) << damaged;
    }
}

TEST_F(DailyRewards, ThePointerStopsOnThePrizeAndAWonSpinCanBeUsedAtOnce) {
    open(MenuScreen::prizeWheel);
    // With a single slot the draw has one possible result, whatever its chance, so the final angle
    // and the prize are known.
    wheel().BonusItems = {{.ID = 6, .ProbabilityPercent = 40, .Angle = 135}};
    press("Spin");
    EXPECT_FALSE(canPress("Spin") || canPress("Buy spin"));
    awaitPrize();
    EXPECT_NEAR(wheel().Arrow->localAngles().z, 135, 0.01f);
    EXPECT_TRUE(isShown("X 1"));
    EXPECT_TRUE(canPress("Spin"));
}

TEST_F(DailyRewards, ThePrizeMessageHidesTheWheelsWordsUnderIt) {
    open(MenuScreen::prizeWheel);
    press("Spin");
    ASSERT_TRUE(runUntil([] { return findFirst<DailyLoginUIController>()->rewardPanel->isActive(); }, 30));
    const auto& parts = findFirst<DailyLoginUIController>()->rewardPanel->children();
    const auto window = std::ranges::find(parts, std::string("Panel"), &SceneObject::name);
    ASSERT_NE(window, parts.end());
    const SceneObject& panel = **window;
    // Parts without an image are passed over before the picture is compared.
    const auto face = std::ranges::find_if(panel.children(), [](const SceneObject* part) {
        const auto image = part->get<Image>();
        return image && image->picture == Picture("ui/panel");
    });
    ASSERT_NE(face, panel.children().end());
    EXPECT_EQ((*face)->get<Image>()->color.a, 1) << "the heading of the wheel shows through the message";
}

TEST_F(DailyRewards, ASpinThatIsCutShortStillWinsOnce) {
    const auto spinForCash = [this](const char* button) {
        open(MenuScreen::prizeWheel);
        wheel().BonusItems = {{.ID = 1, .ProbabilityPercent = 100}};
        press(button);
        // One second leaves the wheel still turning when the caller goes on.
        runFor(1);
    };
    wallet().addCoins(5);
    spinForCash("Buy spin");
    pressKey(Key::Escape);
    // Of the 5 coins the spin has cost 3, and the prize of 300 cash is paid although the wheel was
    // left early.
    EXPECT_EQ(purse(), (Purse{300, 2}));
    open(MenuScreen::prizeWheel);
    press("Prize/OK");
    spinForCash("Buy spin");
    // The 2 coins left are not enough for another spin, so neither amount changes.
    EXPECT_EQ(purse(), (Purse{300, 2}));

    // A copy of the save taken in mid-spin is what a killed game leaves behind.
    spinForCash("Spin");
    const auto crashed = options.dataFolder / "crashed";
    std::filesystem::create_directory(crashed);
    // The second file is the database's write-ahead log. Recent changes may still be there and not
    // yet in save.db.
    for (const char* file : {"save.db", "save.db-wal"}) std::filesystem::copy(options.dataFolder / file, crashed);
    // The list holds copies of the paths, so changing the option inside the loop does not disturb
    // it. The crashed save is started twice to show that its prize is not paid again at the second
    // start.
    for (const auto& save : {options.dataFolder, crashed, crashed}) {
        options.dataFolder = save;
        startGame();
        EXPECT_EQ(purse(), (Purse{600, 2}));
        EXPECT_FALSE(hub().dailyLoginManager->isSpinAvailable);
    }
}

TEST_F(DailyRewards, DrawsFollowTheChances) {
    // The chances are weights and need not add up to 100. Here they sum to 80, so 8000 draws
    // should give slot 1 about 8000 * 10 / 80 = 1000 and slot 2 about 4000.
    std::vector<BonusItem> slots{{1, 10}, {2, 40}, {3, 30}};
    std::map<int, int> draws;
    for (int draw = 0; draw < 8000; ++draw) ++draws[slots.at(ProbabilityController::ChoiceRandom(slots)).ID];
    EXPECT_NEAR(draws[1], 1000, 150);
    EXPECT_NEAR(draws[2], 4000, 200);

    // Ten slots of 10 make exactly 100, which is accepted. Another 0.1 goes over it and is
    // refused.
    slots.assign(10, {1, 10});
    EXPECT_NO_THROW(ProbabilityController::ChoiceRandom(slots));
    slots.push_back({2, 0.1f});
    EXPECT_THROW(ProbabilityController::ChoiceRandom(slots), std::invalid_argument);
}

TEST_F(DailyRewards, ADayWithAnUnclaimedTaskDoesNotEnd) {
    doTodaysTasks();
    open(MenuScreen::dailyTasks);
    const auto rows = findAll<TaskModelUI>();
    rows[0]->ClaimPressed();
    rows[2]->ClaimPressed();
    // Three days pass, yet the calendar stays on day 1 while a task is unclaimed, and afterwards
    // moves on by one day, not three.
    wallTime += 72h;
    runFor(11);
    EXPECT_TRUE(isShown("DAY 1"));

    rows[1]->ClaimPressed();
    runFor(20);
    EXPECT_TRUE(isShown("DAY 2"));
    // The row of the old day has been destroyed with its page, which empties the reference.
    EXPECT_FALSE(rows[0]);
}

TEST_F(DailyRewards, PlayTimeCountsByTheWallClockForTasksAndByGameTimeForAchievements) {
    openScene([](Scene&) {});
    // Moving the wall clock does not move game time. After 9 minutes the task has no progress, and
    // it gets its step once the tenth has passed.
    wallTime += 9min;
    runFor(11);
    EXPECT_EQ(prefs().getInt("Day1Task3progress"), 0);
    wallTime += 1min;
    runFor(60);
    EXPECT_EQ(prefs().getInt("Day1Task3progress"), 1);

    // At a hundredfold speed 1200 seconds of game time take about 12 seconds, within the limit of
    // the wait. The 10 minutes added to the wall clock must not count here.
    setTimeScale(100);
    for (const auto& [type, due] :
         {std::pair{AchievementType::twentyMinutesPlayed, 1200}, {AchievementType::thirtyMinutesPlayed, 1800}}) {
        const AchievementModel& achievement = *hub().achievementManager->getModelWithType(type);
        EXPECT_TRUE(runUntil([&] { return achievement.isCompleted; }, 20));
        EXPECT_NEAR(now(), due, 5);
    }
}

TEST_F(DailyRewards, EveryAchievementOfATypeAdvancesAndCelebratesWhenClaimed) {
    // Two wins exceed a goal of one step, which still reads 1 / 1, while achievement 7 of the same
    // type counts both.
    for (int win = 0; win < 2; ++win) hub().achievementManager->updateAchievement(AchievementType::firstStageWon);
    startGame();
    open(MenuScreen::dailyTasks);
    press("Achievements");
    EXPECT_TRUE(isShown("1 / 1"));
    EXPECT_EQ(hub().achievementManager->getModelWithId(7)->currentStep, 2);
    press("Claim");
    runFor(3.2f);
    EXPECT_TRUE(isShown("Reward collected"));
    runFor(0.4f);
    EXPECT_FALSE(isShown("Reward collected") || canPress("Claim"));

    const auto& sparkle = spawn<AchievmentsHandlerAnimation>([](auto& handler) {
        handler.anim_value = 1;
        handler.effect = {handler.object().addChild("Effect")};
        handler.effect[0]->setActive(false);
    });
    // The effect has to come on between 2.4 and 2.6 seconds after the spawn.
    runFor(2.4f);
    EXPECT_FALSE(sparkle.effect[0]->isActive());
    runFor(0.2f);
    EXPECT_TRUE(sparkle.effect[0]->isActive());
}

TEST_F(DailyRewards, GoalsCanBeBuiltFromACatalogueObject) {
    const QZMap map(Utils::JsonSerializer::Decode(R"({"name": "Hunt", "totalSteps": 3, "totalTasks": 2})"));
    // The object gives no type, and the task then takes type 1. An achievement built from null
    // gets type 0 and leaves a line in the log.
    const TaskModel task(&map);
    EXPECT_TRUE(task.name == "Hunt" && task.type == 1 && task.totalSteps == 3);
    EXPECT_EQ(DailyTaskGroup(&map).totalTasks, 2);
    EXPECT_EQ(AchievementModel(nullptr).type, 0);
    EXPECT_TRUE(logged("achievementModelDetail map is null"));
}

} // namespace
} // namespace redoubt
