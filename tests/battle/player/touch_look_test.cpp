/*
 * Tests how a dragged finger turns the view, on the main rig and on the body's own look. Touches
 * are sent as events and take effect in the following steps. The first test measures angles, and
 * the second compares which finger each look follows.
 */
#include "battle/player/touch_look.h"

#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "support/proving_ground.h"

namespace redoubt {
namespace {

using MainRigLook = ProvingGround;

TEST_F(MainRigLook, TurnsTheBodyAndTiltsItsRootBeyondADeadZone) {
    Constants::setSensitivity(1.2f);
    auto& look = spawn<MouseLooking>([](MouseLooking& made) {
        made.sensitivityX = 2;
        made.root = made.object().addChild("Root");
    });
    startBattle();
    // The setting scales the original value, so applying it again still gives 2 x 1.2 = 2.4 and
    // not 2.88.
    look.setSettingsSensitivity();
    EXPECT_FLOAT_EQ(look.sensitivityX, 2.4f) << "however often the setting is applied";

    const auto touch = [&](TouchEvent::Kind kind, Vec2 position, int frames) {
        input().send(TouchEvent{kind, 0, position});
        for (int i = 0; i < frames; ++i) {
            // Touching is allowed anew before each frame, so that no frame of the drag is ignored.
            hub().canTouch = true;
            step();
        }
    };
    touch(TouchEvent::Kind::Down, {600, 400}, 1);
    // A move of 1.5 pixels is within the dead zone and turns nothing.
    touch(TouchEvent::Kind::Move, {601.5f, 400}, 10);
    EXPECT_EQ(look.object().localAngles().y, 0);

    // 100 pixels across give 16 degrees and 50 pixels in height give 8. The tilt is negative and
    // reads as 360 - 8 = 352.
    touch(TouchEvent::Kind::Move, {701.5f, 350}, 10);
    EXPECT_THAT(look.object().localAngles(), IsNear(Vec3(0, 16, 0), 0.5f));
    EXPECT_THAT(look.root->localAngles(), IsNear(Vec3(352, 0, 0), 0.5f));
}

// The main rig keeps the finger that it follows, while the body's look goes on through the touches to a new one.
TEST_F(MainRigLook, OnlyTheBodyTakesUpAFingerPutDownWhileTheTrackedOneMoves) {
    auto& rig = spawn<MouseLooking>();
    auto& body = spawn<MouseLookingTPS>();
    startBattle();
    const auto frame = [&](std::initializer_list<TouchEvent> events) {
        for (const TouchEvent& event : events) input().send(event);
        hub().canTouch = true;
        step();
    };
    frame({{TouchEvent::Kind::Down, 0, {600, 400}}});
    // Both events arrive in one frame, so each look has to choose between the moving finger and
    // the new one.
    frame({{TouchEvent::Kind::Move, 0, {650, 400}}, {TouchEvent::Kind::Down, 1, {300, 300}}});
    EXPECT_EQ(rig.index, 0);
    EXPECT_EQ(body.index, 1);
}

} // namespace
} // namespace redoubt
