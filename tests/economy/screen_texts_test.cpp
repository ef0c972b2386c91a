/*
 * Walks the menu screens in each listed language and checks that textFaults() reports nothing
 * after each step, then looks up strings those screens don't show today. The walk goes through
 * open() and press(), so the order of the control names is the order of play.
 */
#include "economy/daily/daily_task_manager.h"
#include "economy/daily/free_spin.h"
#include "economy/economy_test.h"
#include "foundation/constants.h"
#include "interface/menus/language.h"
#include "platform/ui/localisation.h"
#include "platform/ui/scroll_view.h"

namespace redoubt {
namespace {

class EconomyTexts : public EconomyTest {
protected:
    // On return the last entry of languages stays selected, so later presses happen with that
    // language on.
    static void expectReadable() {
        for (const std::string_view language : languages) {
            localisation().switchTo(language);
            EXPECT_THAT(textFaults(), testing::IsEmpty()) << language;
        }
    }

    void expectReadableAfter(std::initializer_list<const char*> controls) {
        expectReadable();
        for (const char* control : controls) {
            SCOPED_TRACE(control);
            press(control);
            runFor(1.2f);
            expectReadable();
        }
    }

    static void expectTranslated(std::string_view english) {
        for (const std::string_view language : languages) {
            localisation().switchTo(language);
            EXPECT_TRUE(localisation().find(english)) << language << ": " << english;
        }
    }
};

TEST_F(EconomyTexts, EveryScreenFitsAndIsTranslatedInEveryLanguage) {
    expectReadableAfter({"Collect"});
    open(MenuScreen::dailyBonus);
    expectReadable();

    open(MenuScreen::store);
    // The order matters: the second "Offer 2" follows the "Air strikes" tab and brings up the
    // panel that the last entry closes.
    expectReadableAfter({"Armour", "Buy", "Offer 1", "Offer 2", "Offer 3", "Missiles", "Air strikes", "Offer 2",
                         "NotEnoughCashUI/Close"});
    open(MenuScreen::weaponShop);
    expectReadableAfter({"Previous"});

    open(MenuScreen::prizeWheel);
    expectReadableAfter({"Spin"});
    runFor(20);
    expectReadable();

    hub().taskManager->report(TaskType::stageWon);
    open(MenuScreen::dailyTasks);
    expectReadableAfter({"Claim"});
    runFor(3);
    expectReadableAfter({"Achievements"});
    // Each scroll brings further rows into view, and the check runs again after each.
    for (int page = 0; page < 2; ++page) {
        findFirst<ScrollView>()->scrollBy(440);
        expectReadable();
    }
}

TEST_F(EconomyTexts, WhatOnlyLaterDaysShowIsTranslatedToo) {
    press("Collect");
    for (const auto& [id, reminder] : host.notifications) {
        // A title equal to the game's own name is exempt from the lookup.
        if (reminder.title != Constants::GAME_NAME) expectTranslated(reminder.title);
        expectTranslated(reminder.text);
    }
    // Prize ids start at 1, so the loop includes count itself.
    for (int prize = 1; prize <= WheelPrize::count; ++prize) expectTranslated(WheelPrize::withId(prize).message);
    for (const DailyTaskGroup& day : hub().taskManager->dailyTaskGroupList) {
        for (const TaskModel& task : day.dailyTaskModelsList) {
            expectTranslated(task.name);
            expectTranslated(task.details);
        }
    }
}

} // namespace
} // namespace redoubt
