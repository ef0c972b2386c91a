#include "interface/hud/ui_controller.h"
#include "platform/ui/localisation.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

class StageTexts : public BattleTest {
protected:
    void expectReadable(const std::string& text) {
        ASSERT_TRUE(runUntil([&] { return isShown(text); }, 15)) << text;
        for (const char* language : {"Chinese", "French", "Russian", "German", "Korean", "Indonesian", "Japanese",
                                     "Dutch", "Italian", "Turkish", "Spanish", "English"}) {
            localisation().switchTo(language);
            EXPECT_THAT(textFaults(), testing::IsEmpty()) << language;
        }
    }
};

TEST_F(StageTexts, EveryBriefingAndMessageFitsInEveryLanguage) {
    screen().size = {1024, 768};
    openStage("locations: [{soldiers: [{units: [{kind: rifleman, at: [20, -5]}]}]}]");
    UIController& display = *battle().uiController;
    runFor(4);
    for (const StagePlan& stage : stagePlans()) {
        display.ShowDescriptionPanel(stage.briefing);
        expectReadable(stage.briefing);
    }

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

} // namespace
} // namespace redoubt
