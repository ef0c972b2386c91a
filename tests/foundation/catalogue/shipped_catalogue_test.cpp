/*
 * Builds the catalogue from a temporary copy of its YAML sources, compares it with the packaged
 * resource, and then damages or replaces single stage files. The built text is passed to
 * MissionReader to see a change as the game would. The expected errors name the file, line and
 * remedy, so the layout of the files matters.
 */
#include "foundation/catalogue/shipped_catalogue.h"

#include <unistd.h>

#include "foundation/catalogue/mission_reader.h"
#include "platform/core/format.h"
#include "platform/core/resources.h"
#include "platform/storage/data_node.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A copy of the shipped catalogue's sources, for a designer's change.
class ShippedCatalogue : public RuntimeTest {
protected:
    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path data = fs::temp_directory_path() / format("redoubt-catalogue-{}", getpid());

    void SetUp() override {
        RuntimeTest::SetUp();
        fs::create_directories(data);
        fs::copy(dataPath("catalogue.yaml"), data);
        fs::copy(dataPath("stages"), data / "stages");
    }
    void TearDown() override {
        fs::remove_all(data);
        RuntimeTest::TearDown();
    }

    void writeStage(std::string_view name, std::string_view mission, std::string_view stage) const {
        ASSERT_TRUE(writeFile(data / "stages" / name, format("mission: {}\nstage: {}\nbriefing: \"Hold the ridge.\"\n"
                                                             "reward: {{cash: 900, coins: 4, xp: 30}}\n",
                                                             mission, stage)));
    }
};

TEST_F(ShippedCatalogue, IsWhatTheGameShips) {
    // Compares the full text, so a changed source fails here until the packaged resource is
    // brought up to date.
    EXPECT_EQ(shippedCatalogue(data), textResource("MissionsMeta/Missions").value());
}

TEST_F(ShippedCatalogue, TakesAReplacedStageFromItsFileAlone) {
    writeStage("2-3.yaml", "2", "3");
    MissionReader::Instance().ReadFromResources(shippedCatalogue(data));
    const Stage& stage = *MissionReader::Instance().getStageWithMissionandStageId(2, 3);
    EXPECT_EQ(stage.stageBriefings, "Hold the ridge.");
    // The order is coins, cash, xp, whatever the order in the file.
    EXPECT_THAT(stage.bonusList, ElementsAre(4, 900, 30));
    EXPECT_EQ(MissionReader::Instance().getStageWithMissionandStageId(2, 4)->stageBriefings,
              DataNode::load("stages/2-4").get<std::string>("briefing"));
}

TEST_F(ShippedCatalogue, RefusesAStageThatCannotBeReachedAndSaysWhatToDo) {
    const struct {
        const char* file;
        const char* mission;
        const char* stage;
        const char* problem;
    } faults[] = {
        {"1-6.yaml", "1", "6", "data/stages/1-6.yaml:2: stage: expected a stage from 1 to 5"},
        {"4-1.yaml", "4", "1", "data/stages/4-1.yaml:1: mission: expected a mission from 1 to 3"},
        {"2-2.yaml", "2", "3", "data/stages/2-2.yaml:2: stage: expected the file to be named 2-3.yaml"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.file);
        // Empty means that no such file is shipped. The file is then removed after the case,
        // otherwise put back, so that each case meets only its own fault.
        const std::string shipped = readFile(data / "stages" / fault.file).value_or("");
        writeStage(fault.file, fault.mission, fault.stage);
        EXPECT_THAT([&] { shippedCatalogue(data); }, testing::ThrowsMessage<DataError>(HasSubstr(fault.problem)));
        if (shipped.empty())
            fs::remove(data / "stages" / fault.file);
        else
            ASSERT_TRUE(writeFile(data / "stages" / fault.file, shipped));
    }

    fs::remove(data / "stages" / "3-4.yaml");
    EXPECT_THAT([&] { shippedCatalogue(data); },
                testing::ThrowsMessage<DataError>(HasSubstr("3-5.yaml:3: stage: expected a file for each stage "
                                                            "before it: add 3-4.yaml")));
}

} // namespace
} // namespace redoubt
