/*
 * Feeds arbitrary bytes to the mission reader, then checks that the list it keeps stays within the
 * game's limits and that its ways of finding a stage agree with each other.
 */
#include "foundation/catalogue/mission_reader.h"
#include "fuzz/target.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void readAnything(std::string_view bytes) {
    const Runtime runtime({});
    MissionReader& reader = MissionReader::Instance();
    reader.ReadFromResources(bytes);
    require(std::ssize(reader.missionsList) <= MissionReader::mostMissions, "no more missions than the game's");
    for (const Mission& mission : reader.missionsList)
        require(mission.stages.size() <= Mission::mostStages, "no more stages than the game's");
    reader.allMissions.ToString();
    // With three missions this asks for 0 to 4, so the numbers just outside 1 to 3 are tried as
    // well.
    for (int mission = 0; mission <= std::ssize(reader.missionsList) + 1; ++mission) {
        reader.setCurrentMission(mission);
        for (const int stage : {-1, 1, 5, 6}) {
            const Stage* found = reader.getStageWithMissionandStageId(mission, stage);
            reader.setCurrentStage(stage);
            // Where no stage was found, the calls need only return.
            require(!found || reader.getCurrentStage() == found, "a stage that is there can be chosen");
            require(!found || reader.getStageWithId(stage) == found, "both look-ups agree");
        }
    }
}

} // namespace redoubt
