/*
 * Parses small broken stage texts and expects errors that name the file, the line and the problem,
 * then compares each shipped plan with the mission catalogue. The two tests share no data: the
 * first works on text in memory, the second fills the MissionReader singleton and looks up a stage
 * for each entry of stagePlans().
 */
#include "content/stages/stage_plan.h"
#include "foundation/catalogue/mission_reader.h"
#include "platform/storage/data_node.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StageFiles = RuntimeTest;

TEST_F(StageFiles, ABadOneIsRefusedWithItsLine) {
    const std::string head =
        "{mission: 1, stage: 1, briefing: Go, reward: {cash: 1, coins: 1, xp: 1}, time: 9, atmosphere: noon,\n"
        "rig: walker, start: {at: [0, 0]}, fence: [[0, 0], [1, 0], [0, 1]],\n";
    const std::string man = "{kind: rifleman, at: [0, 9]}";
    // Each pair holds the inside of the locations list and a part of the expected message. The
    // range for "after" grows with the wave: 0 to 0 for the first, 0 to 1 for the second. The gun
    // post entry closes its own brace, so it makes two locations.
    const std::pair<std::string, std::string> faults[] = {
        {"{}", "something to destroy"},
        {"{soldeirs: []}", "soldeirs"},
        {"{soldiers: [{after: 1, units: [" + man + "]}]}", "from 0 to 0"},
        {"{soldiers: [{units: [" + man + "]}, {after: 2, units: [" + man + "]}]}", "from 0 to 1"},
        {"{soldiers: [{count: 2, units: [" + man + "]}]}", "a unit for each"},
        {"{soldiers: [{units: [{kind: tank, at: [0, 9]}]}]}", "one of the soldiers"},
        {"{soldiers: [{units: [{kind: raider, does: advance, at: [0, 9]}]}]}", "expected a path"},
        {"{soldiers: [{units: [{kind: raider, at: [0, 9], path: [[0, 5]], stops: [2]}]}]}", "counted from 1"},
        {"{gunPosts: [{at: [0, 9]}]}, {soldiers: [{units: [{kind: raider, does: sentry, at: [0, 9], path: [[0, "
         "5]]}]}]}",
         "never fires"},
        {"{objectives: [{kind: fuel_tank, at: [0, 9]}]}", "use a gun post"}};

    for (const auto& [location, problem] : faults) {
        const DataNode file = DataNode::parse(format("{}locations: [{}]}}", head, location), "bad.yaml");
        EXPECT_THAT([&] { readStagePlan(file); }, testing::ThrowsMessage<std::exception>(
                                                      testing::AllOf(HasSubstr("bad.yaml:3"), HasSubstr(problem))));
    }
}

TEST_F(StageFiles, TheCatalogueAgreesWithThem) {
    MissionReader::Instance().ReadFromResources(textResource("MissionsMeta/Missions").value());
    for (const StagePlan& plan : stagePlans()) {
        SCOPED_TRACE(format("stage {}-{}", plan.mission, plan.number));
        const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(plan.mission, plan.number);
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->stageBriefings, plan.briefing);
        // The catalogue lists coins before cash, the reverse of the reward in the stage text
        // above.
        EXPECT_THAT(stage->bonusList, ElementsAre(plan.coins, plan.cash, plan.experience));
    }
}

} // namespace
} // namespace redoubt
