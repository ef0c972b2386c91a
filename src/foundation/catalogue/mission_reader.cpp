/*
 * Reads the mission catalogue and keeps track of the current mission and stage. ReadFromResources
 * parses the text into allMissions, appends to missionsList and updates adsParser; the look-ups
 * then hand out pointers into missionsList. Until a mission is chosen, getCurrentMission chooses
 * the first, so getCurrentStage and getStageWithId can set currentMission too.
 */
#include "foundation/catalogue/mission_reader.h"

#include <algorithm>

#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

namespace {

// Turns a number counted from 1 into an index: of five stages, 5 gives index 4, while 0 and 6 give
// null.
const Stage* stageOf(const Mission* mission, int stage) {
    return mission && stage >= 1 && stage <= std::ssize(mission->stages) ? &mission->stages[stage - 1] : nullptr;
}

} // namespace

void MissionReader::ReadFromResources(std::string_view text) {
    allMissions = QZMap(Utils::JsonSerializer::Decode(text));
    logOldLine(":: Missions count {}", allMissions.count());
    const int count = allMissions.count();
    bool isCut = false;
    for (int number = 1; number <= std::min(count, mostMissions); ++number) {
        logOldLine(":: Mission No:  {}", number - 1);
        const QZMap* mission = allMissions[format("Mission{}", number)];
        // A missing number leaves no gap: if Mission2 is absent and Mission3 is read, Mission3
        // takes the next place in the list, and look-ups go by place.
        if (!mission) continue;
        missionsList.emplace_back(mission);
        const auto* stages = mission->GetList<QZTree>("Stages");
        isCut |= stages && stages->size() > Mission::mostStages;
    }
    // Looks for a mission past the limit, from Mission4 on, and stops at the first; none is added
    // to missionsList.
    for (int number = mostMissions + 1; number <= count && !isCut; ++number)
        isCut = allMissions[format("Mission{}", number)] != nullptr;
    if (isCut)
        logWarning("The catalogue holds more than {} missions of {} stages; the rest are left out", mostMissions,
                   Mission::mostStages);
    if (const QZMap* ads = allMissions["Ads"]) {
        logOldLine(" Ads MAp {}", ads->GetIntValueForKey("Home", -1));
        adsParser.set(ads);
    }
    const Stage* first = getStageWithMissionandStageId(1, 1);
    if (first && first->bonusList.size() >= 2) logOldLine("######### Bonus list {}", first->bonusList[1]);
}

const Mission* MissionReader::getMissionWithIndex(int mission) const {
    return mission >= 1 && mission <= std::ssize(missionsList) ? &missionsList[mission - 1] : nullptr;
}

const Stage* MissionReader::getStageWithMissionandStageId(int mission, int stage) const {
    return stageOf(getMissionWithIndex(mission), stage);
}

void MissionReader::setCurrentMission(int mission) {
    logOldLine(" selected mission Numb {}", mission);
    if (const Mission* found = getMissionWithIndex(mission)) currentMission = found;
}

const Mission* MissionReader::getCurrentMission() {
    if (!currentMission) setCurrentMission(1);
    return currentMission;
}

void MissionReader::setCurrentStage(int stage) {
    // Uses currentMission itself, not getCurrentMission, so before a mission is chosen this
    // changes nothing.
    if (const Stage* found = stageOf(currentMission, stage)) currentStage = found;
}

const Stage* MissionReader::getCurrentStage() {
    return currentStage ? currentStage : getStageWithId(1);
}

const Stage* MissionReader::getStageWithId(int stage) {
    const Mission* mission = getCurrentMission();
    // Of five stages, 6 falls back to stage 1, but 0 stays 0 and gives null. A mission without
    // stages gives null for any number.
    return stageOf(mission, mission && stage > std::ssize(mission->stages) ? 1 : stage);
}

} // namespace redoubt
