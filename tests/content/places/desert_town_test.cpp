/*
 * Plays a real stage of the desert town with the keyboard, to check that its ladder can be climbed
 * to the roof.
 */
#include "battle/player/rig_registry.h"
#include "platform/input/input.h"
#include "support/battle_test.h"

namespace redoubt {
namespace {

class DesertTown : public BattleTest {
protected:
    void hold(std::initializer_list<Key> keys, float duration) {
        // The keys go down together and come up together; the last step lets the releases take
        // effect before the next hold.
        for (const Key key : keys) input().send(KeyEvent{key, true});
        runFor(duration);
        for (const Key key : keys) input().send(KeyEvent{key, false});
        step();
    }
};

TEST_F(DesertTown, TheMarketsLadderLeadsOverTheParapetToTheRoof) {
    openStage(1, 2);
    beginBattle();
    const Ref<SceneObject> walker = activeRig();
    walker->setPosition({-38, 0.1f, 37});
    // A turn of 90 degrees faces the walker along +x, towards the ladder, so W alone carries it
    // there.
    walker->setAngles({0, 90, 0});
    hold({Key::W}, 1);
    hold({Key::W, Key::X}, 0.7f);
    hold({Key::W}, 1.8f);
    runFor(0.5f);
    EXPECT_NEAR(walker->position().y, 3.2f, 0.1f);
    EXPECT_GT(walker->position().x, -35.5f);
}

} // namespace
} // namespace redoubt
