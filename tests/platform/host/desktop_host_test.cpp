/*
 * Steps the desktop host, which in turn steps the game or holds it, and checks what the player
 * sees and what the game is told. Video clips, lost focus, notifications, a damaged save, quitting
 * and web links are covered. Texts on screen are read through shown(), and answers to the game
 * through a Receiver on the object that the host sends to.
 */
#include "platform/host/desktop_host.h"

#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Receiver : Component {
    std::vector<std::string> calls;

    void onMessage(const Message& message) override {
        // Expects a string argument; std::get throws if the message carries anything else.
        calls.push_back(format("{} {}", message.name, std::get<std::string>(message.argument)));
    }
};

class Desktop : public RuntimeTest {
protected:
    void play(float seconds) {
        for (float played = 0; played < seconds; played += frame) desktop->step(frame);
    }

    static std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (const Text* text : visibleTexts()) texts.push_back(text->text());
        return texts;
    }

    // Stands for leaving the game and starting it again. The host goes before the runtime is
    // restarted and comes back after it, so whatever it still knows must have been stored.
    void startAgain() {
        desktop.reset();
        restart();
        desktop.emplace();
    }

    // Optional so that startAgain() can end the host and build a new one in its place.
    std::optional<DesktopHost> desktop{std::in_place};
};

TEST_F(Desktop, TheClipHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    const Receiver& game = createObject(Host::receiverName).add<Receiver>();
    desktop->ShowVideoAD(1);
    play(1);
    EXPECT_TRUE(desktop->holdsGame());
    EXPECT_EQ(frameCount(), 1);
    input().send(KeyEvent{Key::Escape, true});
    // The first step ends the clip and the second lets the game run again, which takes
    // frameCount() from 1 to 2. Skipping sends no message; watching to the end sends the number
    // that was asked for.
    desktop->step(frame);
    desktop->step(frame);
    EXPECT_FALSE(input().keyPressed(Key::Escape)) << "the key that skipped the clip must not reach the game";
    EXPECT_EQ(frameCount(), 2);
    EXPECT_THAT(game.calls, IsEmpty());

    desktop->ShowVideoAD(2);
    play(30);
    EXPECT_THAT(game.calls, ElementsAre("VideoHandleAds 2"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Desktop, OnlyABattleStandsStillWhileThePlayerIsInAnotherWindow) {
    input().send(FocusEvent{false});
    play(1);
    EXPECT_GT(now(), 0.9f);

    // Losing focus alone doesn't stop the game. With the pointer captured, as in battle, a minute
    // passes and now() hardly moves.
    input().capturePointer(true);
    play(60);
    EXPECT_LT(now(), 1.2f);

    input().send(FocusEvent{true});
    play(1);
    EXPECT_GT(now(), 1.9f);
}

TEST_F(Desktop, NotificationsAreKeptByIdAndShownWhenTheyFallDueInPlay) {
    desktop->schedule({.id = 1, .delay = 1h, .title = "Replaced"});
    // The same id replaces the earlier entry, so nothing appears after one hour. The quotes and
    // the line break must survive being stored.
    desktop->schedule({.id = 1, .delay = 5h, .title = "Once", .text = "Say \"hello\"\nagain"});
    desktop->schedule({.id = 2, .delay = 3h, .title = "Regular", .text = "Again", .repeats = true});
    desktop->schedule({.id = 3, .delay = 5h, .title = "Cancelled"});
    desktop->cancelNotification(3);

    // The first ten seconds let the previous notification go away, so shown() holds only what the
    // wait brought.
    const auto shownAfter = [this](auto wait) {
        play(10);
        wallTime += wait;
        play(1);
        return shown();
    };
    // The regular one fell due at 3 h, while the game was away, and isn't shown late. The waits
    // below reach 5, 6, 8 and 9 h: "Once" is due at 5, "Regular" at 6 and 9, and nothing at 8.
    wallTime += 4h;
    startAgain();
    play(1);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(shownAfter(1h), ElementsAre("Once", "Say \"hello\"\nagain"));
    EXPECT_THAT(shownAfter(1h), ElementsAre("Regular", "Again"));
    EXPECT_THAT(shownAfter(2h), IsEmpty());
    EXPECT_THAT(shownAfter(1h), ElementsAre("Regular", "Again"));
}

TEST_F(Desktop, ThePlayerIsToldOfADamagedSave) {
    ASSERT_TRUE(writeFile(options.dataFolder / "save.db", "scribbles"));
    play(1);
    EXPECT_THAT(shown(), testing::Contains(testing::HasSubstr("damaged")));
}

TEST_F(Desktop, LeavesOnlyWhenToldToAndOpensOnlyWebLinks) {
    desktop->OutGame(0);
    EXPECT_FALSE(runtime().isQuitRequested());
    desktop->OutGame(1);
    EXPECT_TRUE(runtime().isQuitRequested());

    EXPECT_TRUE(DesktopHost::isWebLink("https://example.org/a?b=c"));
    // The scheme must be matched up to its colon, and a space or line break anywhere rules the
    // link out.
    for (const char* link : {"", "file:///etc/passwd", "--help", "httpx://a", "http://a b", "http://a\n"})
        EXPECT_FALSE(DesktopHost::isWebLink(link)) << link;
}

} // namespace
} // namespace redoubt
