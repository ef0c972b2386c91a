/*
 * Feeds mission documents to the shared MissionReader and checks the defaults, lookups, size
 * limits and survival of damaged text. Each read adds to missionsList, so what a lookup returns
 * depends on the reads before it. The difference between a missing key and a null one runs through
 * the first tests.
 */
#include "foundation/catalogue/mission_reader.h"

#include "support/runtime_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

// Mixes good values with nulls, wrong types and missing keys, which the tests below count on.
// AnyBytesGiveACatalogueOrNone also mutates this text, so editing it changes which of its rounds
// stay readable.
constexpr std::string_view sample = R"({
  "Version": 2,
  "Ads": {"MainMenu": 3, "Home": null},
  "Mission1": {"MissionBriefings": "Hold \u00e9", "fpsY": null, "playerPosX": 1, "playerPosY": 2, "Stages": [
    {"stageBriefings": "First", "Bonus": {"cash": 500, "xp": 20.5}, "saveMeCost": null, "stageTime": [1],
     "playerPosX": 1, "playerPosY": 2.5, "playerPosZ": null, "PlayerMeta": {"index": 2},
     "LevelFailedStrings": [{"failedText": "Again"}, {}, 4], "Tasks": [{"name": "Hunt", "count": null}, 7],
     "levelOrganiserMeta": {"shouldReadMeta": "yes", "tankEnemies": 3, "soldierEnemies": {"enemiesCount": 6,
       "initialMeta": [{"id": "1_3_2", "speed": 2, "delayTime": null}],
       "waveGenerationCount": [{"count": 0}, {}, {"count": 4}]}}},
    "not a stage"]},
  "Mission2": {"Stages": [1, 2]}
})";

class Catalogue : public RuntimeTest {
protected:
    static MissionReader& reader() { return MissionReader::Instance(); }
};

TEST_F(Catalogue, AnAbsentKeyLeavesZeroAndANullGivesTheFallback) {
    reader().ReadFromResources(sample);
    const Mission& mission = *reader().getMissionWithIndex(1);
    EXPECT_EQ(mission.missionBriefings, "Hold é");
    EXPECT_EQ(mission.fpsY, 3);
    // The mission gives X and Y but no playerPosZ, so the whole position stays zero. The stage has
    // the Z key, though null, and its position is read.
    EXPECT_EQ(mission.playerPos, Vec3(0));
    ASSERT_EQ(mission.stages.size(), 2u);

    const Stage& stage = mission.stages[0];
    // The missing coins leave no entry, and the 20.5 xp is cut to 20.
    EXPECT_THAT(stage.bonusList, ElementsAre(500, 20));
    EXPECT_EQ(stage.saveMeCost, 2);
    EXPECT_EQ(stage.buyPrice, 0);
    // A list where a number belongs counts as unusable and gives the fallback, 60.
    EXPECT_EQ(stage.stageTime, 60);
    EXPECT_EQ(stage.playerPos, Vec3(1, 2.5f, 0));
    EXPECT_THAT(stage.levelFailedStrings, ElementsAre("Again"));
    // The null count falls back to 1, while the entry 7 still makes a task, with a count of 0.
    EXPECT_THAT(stage.tasks, ElementsAre(testing::Field(&Task::count, 1), testing::Field(&Task::count, 0)));

    const AdsParser& ads = reader().adsParser;
    // Unlike mission fields, missing ad entries keep non-zero defaults: -1 for LevelSelection, 1
    // for GameOver.
    EXPECT_THAT((std::array{ads.MainMenu, ads.Home, ads.LevelSelection, ads.GameOver}), ElementsAre(3, -1, -1, 1));
}

TEST_F(Catalogue, EnemyTuningStartsFromNothingRatherThanTheDefaults) {
    reader().ReadFromResources(sample);
    const LevelOrganiserMeta& meta = *reader().getStageWithMissionandStageId(1, 1)->levelOrganiserMeta;
    EXPECT_TRUE(meta.shouldReadMeta);
    EXPECT_FALSE(meta.heliEnemies);
    // The empty entry between the two counts is dropped, not read as 0.
    EXPECT_THAT(meta.soldiersMeta->waveGenerationCount, ElementsAre(0, 4));
    const EnemyModelMeta& soldier = meta.soldiersMeta->initialMeta.at(0);
    EXPECT_EQ(soldier.modelMetaId, "1_3_2");
    // The missing attackTime is 0, whereas the null delayTime takes its fallback of 8.
    EXPECT_THAT((std::array{soldier.speed, soldier.attackTime, soldier.delayTime}), ElementsAre(2, 0, 8));

    AnimalModelMeta wolf, copy;
    wolf.runSpeed = wolf.stopAtDistanceToPlayer = 5;
    copy.CopyMeta(wolf);
    EXPECT_EQ(copy.runSpeed, 5);
    // CopyMeta leaves this field alone, so the copy keeps its default of 23 instead of the 5 set
    // on wolf.
    EXPECT_EQ(copy.stopAtDistanceToPlayer, 23);
}

TEST_F(Catalogue, LookUpsFindTheFirstReadAndNothingOutsideIt) {
    // With one top-level entry only Mission1 would be looked for, so Mission3 adds nothing to the
    // list.
    reader().ReadFromResources(R"({"Mission3": {}})");
    EXPECT_EQ(reader().getCurrentStage(), nullptr);
    reader().ReadFromResources(sample);
    const Stage* first = reader().getStageWithMissionandStageId(1, 1);
    reader().ReadFromResources(R"({"Ads": {}, "Mission2": {"Stages": [{"stageBriefings": "Later"}]}})");

    EXPECT_EQ(reader().getStageWithMissionandStageId(1, 1), first);
    // Missions are numbered by their place in the list: the sample supplied the first two, so this
    // later "Mission2" is the third.
    EXPECT_EQ(reader().getStageWithMissionandStageId(3, 1)->stageBriefings, "Later");
    // An id out of range gives the first stage here, whereas the lookup by mission and stage below
    // gives null.
    EXPECT_EQ(reader().getStageWithId(9), first);
    for (const auto& [mission, stage] : {std::pair{0, 1}, {1, 0}, {-1, 1}, {1, 3}, {2, 1}, {4, 1}}) {
        EXPECT_EQ(reader().getStageWithMissionandStageId(mission, stage), nullptr);
    }
}

TEST_F(Catalogue, NoMoreThanTheGamesMissionsAndStagesAreReadWithOneWarning) {
    std::string stages;
    // The comma after the last stage, and after the last mission below, relies on the decoder
    // skipping stray commas.
    for (int stage = 1; stage <= 7; ++stage) stages += format(R"({{"stageBriefings": "{}"}},)", stage);
    std::string text = "{";
    for (int mission = 1; mission <= 5; ++mission)
        text += format(R"("Mission{}": {{"Stages": [{}]}},)", mission, stages);
    int warnings = 0;
    const LogListener listener([&](LogKind kind, std::string_view) { warnings += kind == LogKind::warning; });
    reader().ReadFromResources(text + "}");
    ASSERT_EQ(reader().missionsList.size(), 3u);
    for (const Mission& mission : reader().missionsList) ASSERT_EQ(mission.stages.size(), 5u);
    EXPECT_EQ(reader().getStageWithMissionandStageId(3, 5)->stageBriefings, "5");
    EXPECT_EQ(warnings, 1);

    warnings = 0;
    reader().ReadFromResources(
        R"({"Mission1": {"Stages": [{}, {}, {}, {}, {}]}, "Mission4": {}, "Ads": {}, "Version": 1})");
    // The document has four top-level entries, so Mission4 is within that count and draws the
    // warning. In the next one Mission5 lies beyond four entries and is passed over silently.
    EXPECT_EQ(warnings, 1);
    reader().ReadFromResources(
        R"({"Mission1": {"Stages": [{}, {}, {}, {}, {}]}, "Mission2": {}, "Mission5": {}, "Version": 1})");
    EXPECT_EQ(warnings, 1) << "a mission numbered above the count is never read";
}

TEST_F(Catalogue, AnyBytesGiveACatalogueOrNone) {
    const std::vector<std::string> pieces{
        "{",    "}",     "[",  "]",    "\"", "\\",   "\\ud83d",           "\\u", ",", ":",
        "null", "[[1]]", "{}", "1e38", "-",  "\xff", std::string(1, '\0')};
    // The fixed seed makes the same 3000 texts on each run.
    Random random(1);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(sample);
        for (int change = random.whole(1, 3); change > 0; --change) {
            const int at = random.indexIn(text);
            if (random.fraction() < 0.3f) {
                text[at] = static_cast<char>(random.whole(0, 255));
            } else {
                // Replaces up to six characters with a piece; a length of 0 inserts it.
                text.replace(at, random.whole(0, 6), random.pick(pieces));
            }
        }
        if (round % 10 == 0) text.resize(random.indexIn(text));
        // Without this, a stage from an earlier round would make later unreadable texts count as
        // readable.
        reader().missionsList.clear();
        reader().ReadFromResources(text);
        readable += reader().getStageWithMissionandStageId(1, 1) != nullptr;
    }
    // Both outcomes were really tried.
    EXPECT_GT(readable, 300);
    // Together with the lower bound, this asks for at least a tenth of the rounds on each side.
    EXPECT_LT(readable, 2700);
}

} // namespace
} // namespace redoubt
