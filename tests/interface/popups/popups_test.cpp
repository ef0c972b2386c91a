/*
 * Checks how long popups stay, what closes them and what becomes of their text. The fixture opens
 * a scene holding only the popup layer, and the tests reach the manager through the hub, so it
 * exists only once that scene is built.
 */
#include "content/hud/popup_layer.h"
#include "content/theme/theme.h"
#include "foundation/game_controller.h"
#include "interface/popups/briefing.h"
#include "interface/popups/popup_manager.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

class Popups : public RuntimeTest {
protected:
    Popups() {
        installPopups();
        openScene([](Scene& scene) { addPopupLayer(scene); });
    }

    static UIPopUpManager& popups() { return *hub().uiPopUpManager; }
};

TEST_F(Popups, ABarKeepsItsFirstClosingTimeWhenItsTextIsReplaced) {
    popups().ShowPopUp("MediumPopUp", {.description = "Location Cleared", .screenStayTime = 2});
    runFor(1.5f);
    EXPECT_TRUE(isShown("Location Cleared"));
    popups().ShowPopUp("MediumPopUp", {.description = "Again", .screenStayTime = 9});
    EXPECT_TRUE(isShown("Again"));
    runFor(1.3f);
    EXPECT_FALSE(isShown("Again"));
    EXPECT_TRUE(popups().mediumPopUpBar->isActive());
    runFor(0.3f);
    EXPECT_FALSE(popups().mediumPopUpBar->isActive());
}

// No stay time is given, so the bar is still up after 30 seconds. It offers no Cancel, and after
// OK it needs about a second to close.
TEST_F(Popups, ABarWithoutATimeStaysUntilItsButtonIsPressed) {
    popups().ShowPopUp("LargePopUp", {.title = "Orders", .description = "Hold"});
    runFor(30);
    EXPECT_FALSE(canPress("Cancel"));
    press("OK");
    EXPECT_TRUE(logged("ActionOk"));
    runFor(1.1f);
    EXPECT_FALSE(popups().largePopUpBar->isActive());
}

// Both Refs turn false when their objects are destroyed. The message is gone after 25 steps,
// whereas the window outlasts them and goes only on OK.
TEST_F(Popups, TheFloatingMessageRisesAndTheRewardWindowWaitsForItsButton) {
    const Ref<Widget> message = popups().NotEnoughText("No").get<Widget>();
    const Ref<SceneObject> window = popups().InitAndGetRewardPopup();
    step(12);
    EXPECT_NEAR(message->position.y, 40, 0.1);
    step(13);
    EXPECT_FALSE(message);
    press("OK");
    EXPECT_FALSE(window);
}

TEST_F(Popups, TheTypewriterTypesWholeCharactersAndKeepsItsTextOnlyIfAskedTo) {
    for (const bool keeps : {false, true}) {
        Text& text = theme::label(popups().object(), "Éclair à midi", inset());
        text.object().add<typewriter>().shouldStoreLocal = keeps;
        runFor(0.2f);
        EXPECT_FALSE(isShown("Éclair à midi"));
        // The accented first letter takes two bytes in UTF-8, so stopping at exactly these three
        // letters shows that typing advances by characters and not by bytes.
        ASSERT_TRUE(runUntil([&] { return text.text() == "Écl"; }));
        // Switching off and on halfway tells the two modes apart: with the stored copy the whole
        // text is typed again, without it only the part typed so far remains.
        text.object().setActive(false);
        text.object().setActive(true);
        runFor(2);
        EXPECT_EQ(text.text(), keeps ? "Éclair à midi" : "Écl");
        text.object().destroyNow();
    }
}

} // namespace
} // namespace redoubt
