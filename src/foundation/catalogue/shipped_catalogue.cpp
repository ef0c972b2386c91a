/*
 * Turns the YAML files of the data folder into one JSON text. The head file gives the version and
 * ad numbers, then each stage file is read, checked by readStageNumber and appended to its
 * mission's "Stages" list. The files are taken in sorted order, because a stage's place in that
 * list is the only record of its number. A file that cannot be read or does not fit ends the whole
 * run with an error, so no partial catalogue is returned.
 */
#include "foundation/catalogue/shipped_catalogue.h"

#include <algorithm>

#include "foundation/catalogue/json_serializer.h"
#include "foundation/catalogue/stage_number.h"
#include "platform/core/format.h"
#include "platform/storage/data_node.h"
#include "platform/storage/files.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

DataNode readDataFile(const fs::path& folder, const fs::path& file) {
    const auto text = readFile(folder / file);
    // The name for error messages starts at "data", wherever the folder really lies.
    const std::string name = (fs::path("data") / file).string();
    if (!text) throw DataError(name + ": cannot be read");
    return DataNode::parse(*text, name);
}

/// A stage as the catalogue gives it: its briefing and its reward, the coins under the catalogue's "gold".
JsonTable stageRecord(const DataNode& file) {
    const DataNode reward = file["reward"];
    return {{"stageBriefings", file.get<std::string>("briefing")},
            {"Bonus", JsonTable{{"gold", reward.get<int>("coins")},
                                {"cash", reward.get<int>("cash")},
                                {"xp", reward.get<int>("xp")}}}};
}

JsonTable catalogue(const fs::path& data) {
    const DataNode head = readDataFile(data, "catalogue.yaml");
    head.allowOnly({"version", "ads"});
    JsonTable ads;
    for (const DataNode& screen : head["ads"].entries()) ads[screen.key()] = screen.as<int>();
    JsonTable document{{"Version", head.get<int>("version")}, {"Ads", ads}};

    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(data / "stages"))
        if (entry.path().extension() == ".yaml") names.push_back(fs::path("stages") / entry.path().filename());
    // A directory is listed in no particular order. Sorting puts 1-1 before 1-2, which the check
    // on each stage's place below depends on.
    std::ranges::sort(names);
    for (const fs::path& name : names) {
        const DataNode file = readDataFile(data, name);
        const StageNumber number = readStageNumber(file);
        auto& mission = document[format("Mission{}", number.mission)];
        // The first file of a mission finds a null here and starts its empty list.
        if (mission.isNull()) mission = JsonTable{{"Stages", JsonList{}}};
        auto& stages = std::get<JsonList>(std::get<JsonTable>(mission).at("Stages"));
        // With 1-1 and 1-3 but no 1-2, the list holds one stage when 1-3 comes up; 3 is not 1 + 1,
        // so the message asks for 1-2.yaml.
        file["stage"].require(
            number.stage == std::ssize(stages) + 1,
            format("expected a file for each stage before it: add {}-{}.yaml", number.mission, std::ssize(stages) + 1));
        stages.push_back(stageRecord(file));
    }
    return document;
}

} // namespace

std::string shippedCatalogue(const std::filesystem::path& dataFolder) {
    return Utils::JsonSerializer::Encode(catalogue(dataFolder)) + "\n";
}

} // namespace redoubt
