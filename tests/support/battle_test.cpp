/*
 * Installs the whole game and takes a test from choosing a stage through its briefing into the
 * fight. The calls go in order: useGuns if wanted, openStage, then beginBattle, after which
 * battle, livingEnemies and kill work on the running scene.
 */
#include "support/battle_test.h"

#include "battle/enemies/common_enemy_behaviour.h"
#include "content/battle/battle_scene.h"
#include "content/game.h"
#include "content/weapons/gun_list.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/storage/data_node.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

// Each entry starts with its key and a colon, which openStage uses to see whether a test has given
// that section itself.
constexpr std::string_view usualSections[] = {"mission: 1",
                                              "stage: 1",
                                              "briefing: Test",
                                              "reward: {cash: 1, coins: 1, xp: 1}",
                                              "time: 300",
                                              "atmosphere: noon",
                                              "rig: walker",
                                              "start: {at: [-40, -60]}",
                                              "fence: [[-70, -70], [70, -70], [70, 70], [-70, 70]]"};

} // namespace

BattleTest::BattleTest() {
    installGame();
    Constants::setTutorialComplete();
}

void BattleTest::openStage(int mission, int stage) {
    // The selection is made before the load, so that the new scene finds it in place.
    hub().SelectedMission = mission;
    hub().SelectedLevel = stage;
    scenes().load("GamePlayFPSMain");
    awaitBriefing();
}

void BattleTest::openStage(const std::string& yaml) {
    // The leading line break lets a key on the first line be found like the rest. Only keys at the
    // start of a line match, so an indented "time:" does not stand in for the stage's own, while
    // "time: 60" there keeps out the usual 300.
    std::string text = format("\n{}", yaml);
    for (const std::string_view section : usualSections)
        if (text.find(format("\n{}", section.substr(0, section.find(':') + 1))) == std::string::npos)
            text += format("\n{}", section);
    // The plans are kept in the fixture, so they outlive this call.
    ownStages_ = {readStagePlan(DataNode::parse(text, "test stage"))};
    installBattle(ownStages_);
    openStage(1, 1);
}

void BattleTest::useGuns(const std::string& yaml) {
    useGunList(readGunList(DataNode::parse(yaml, "test guns")));
}

void BattleTest::awaitBriefing() {
    // Steps once before looking, so that the scene change can begin. A failed ASSERT leaves only
    // this helper, and the calling test carries on.
    step();
    ASSERT_TRUE(runUntil([] { return canPress("Close briefing"); }, 20));
}

void BattleTest::beginBattle() {
    press("Close briefing");
    ASSERT_TRUE(runUntil([] { return battle().isGameStarted; }));
}

GameSceneController& BattleTest::battle() {
    return *hub().gameSceneController;
}

std::vector<Ref<CommonEnemyBehaviour>> BattleTest::livingEnemies() {
    auto enemies = findAll<CommonEnemyBehaviour>();
    std::erase_if(enemies, [](const auto& enemy) { return enemy->isDead; });
    return enemies;
}

void BattleTest::kill(std::size_t count) {
    auto enemies = livingEnemies();
    // Never grows the list: asking for 1000 with 12 alive keeps 12, so the default kills everyone.
    enemies.resize(std::min(count, enemies.size()));
    for (const auto& enemy : enemies) enemy->ApplyDamage(1e6f, "normal", 0.1f, false);
    runFor(0.3f);
}

} // namespace redoubt
