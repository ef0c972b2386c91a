/*
 * Checks the texts of the shipped stages on the screen: that each has a phrase in the other
 * languages, that it is readable when shown in each language, and that a briefing is typed out
 * letter by letter with sound. The language is global state, so a text is put up once and then
 * read again after each switch. Briefings are shown before the battle begins and messages after
 * it.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "interface/hud/ui_controller.h"
#include "interface/menus/language.h"
#include "interface/popups/briefing.h"
#include "platform/audio/audio.h"
#include "platform/ui/localisation.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

/// Every briefing and message of the shipped stages, in the order of the files.
std::vector<std::string> stageTexts() {
    std::vector<std::string> texts;
    for (const StagePlan& stage : stagePlans()) {
        texts.push_back(stage.briefing);
        for (const LocationPlan& location : stage.locations) texts.push_back(location.message);
        for (const ZonePlan& zone : stage.zones) texts.push_back(zone.message);
    }
    // Locations and zones without a message give an empty text, which needs no phrase.
    std::erase(texts, "");
    return texts;
}

class StageTexts : public BattleTest {
protected:
    /// A missing phrase is told once for each language, by the test below, and not here again.
    void expectReadable(const std::string& text) {
        // A failed wait leaves this helper but not the test, so the remaining texts are still
        // tried.
        ASSERT_TRUE(runUntil([&] { return isShown(text); }, 15)) << text;
        for (const std::string_view language : languages) {
            // The loop does not switch back, so the next text is put up while the last language is
            // still chosen.
            localisation().switchTo(language);
            std::vector<std::string> faults = textFaults();
            std::erase_if(
                faults, [](const std::string& fault) { return fault.find("\" has no phrase (") != std::string::npos; });
            EXPECT_THAT(faults, testing::IsEmpty()) << language;
        }
    }
};

TEST_F(StageTexts, EveryBriefingAndMessageHasAPhraseInEveryLanguage) {
    // The text itself is the key of the lookup. The first language of the list is left out.
    for (const std::string_view language : std::span(languages).subspan(1)) {
        localisation().switchTo(language);
        std::set<std::string> missing;
        std::string lines;
        // The set lets a text used by several stages appear once in the lines to be added.
        for (const std::string& text : stageTexts())
            if (!localisation().find(text) && missing.insert(text).second) lines += format("\"{}\": \"\"\n", text);
        std::string file(language);
        // The phrase files have lower-case names. Taking the letter as unsigned char matters
        // because tolower is undefined for negative values other than EOF.
        std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
        EXPECT_THAT(missing, testing::IsEmpty())
            << format("add these lines to data/phrases/{}.yaml, with their {}:\n{}", file, language, lines);
    }
}

TEST_F(StageTexts, EveryBriefingAndMessageFitsInEveryLanguage) {
    screen().size = {1024, 768};
    openStage("locations: [{soldiers: [{units: [{kind: rifleman, at: [20, -5]}]}]}]");
    UIController& display = *battle().uiController;
    runFor(4);
    for (const StagePlan& stage : stagePlans()) {
        display.ShowDescriptionPanel(stage.briefing);
        expectReadable(stage.briefing);
    }

    // Messages go through the popup of the running battle, not the description panel, so they are
    // gathered in a list of their own.
    beginBattle();
    std::vector<std::string> messages;
    for (const StagePlan& stage : stagePlans()) {
        for (const LocationPlan& location : stage.locations) messages.push_back(location.message);
        for (const ZonePlan& zone : stage.zones) messages.push_back(zone.message);
    }
    std::erase(messages, "");
    for (const std::string& message : messages) {
        display.ShowRunTimePopup(message);
        expectReadable(message);
    }
}

TEST_F(StageTexts, TheBriefingTypesItsOrdersOutWithATickForEachLetter) {
    openStage(1, 1);
    const Text& orders = *battle().uiController->descriptionPanel->get<LevelDescriptionPanel>()->descriptionText;
    const auto ticking = [] {
        return std::ranges::count(audio().sounding(), "interface/type_tick", &Audio::Sounding::name) > 0;
    };
    // This takes the first plan to be stage 1-1, the stage opened above.
    const std::string& briefing = stagePlans().front().briefing;
    // The wait has to catch the moment when exactly three letters stand, while the typing is still
    // going on.
    ASSERT_TRUE(runUntil([&] { return orders.isEnabled() && orders.shownText().size() == 3; }, 5));
    EXPECT_TRUE(ticking());
    EXPECT_EQ(orders.shownText(), briefing.substr(0, 3));
    ASSERT_TRUE(runUntil([&] { return orders.shownText() == briefing; }, 5));
    // The last tick gets half a second to fade before silence is expected.
    runFor(0.5f);
    EXPECT_FALSE(ticking()) << "the ticks stop with the text";
}

} // namespace
} // namespace redoubt
