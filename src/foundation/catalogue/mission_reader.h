#pragma once

#include <deque>
#include <string_view>

#include "foundation/catalogue/mission.h"
#include "foundation/catalogue/qz_map.h"
#include "foundation/singleton.h"

namespace redoubt {

/// The mission catalogue. Missions and stages count from 1, and a look-up that finds nothing gives null.
class MissionReader final : public Singleton<MissionReader> {
public:
    /// What a read takes from a catalogue at most; the game has no more.
    static constexpr int mostMissions = 3;

    /// A deque, so that a further read leaves the records already handed out where they are.
    std::deque<Mission> missionsList;
    const Mission* currentMission = nullptr;
    const Stage* currentStage = nullptr;
    QZMap allMissions;
    AdsParser adsParser;

    /// Appends the missions of a JSON text, so look-ups keep finding those of an earlier read. Missions and
    /// stages beyond the game's own are left out, with a warning.
    void ReadFromResources(std::string_view text);

    const Mission* getMissionWithIndex(int mission) const;
    const Stage* getStageWithMissionandStageId(int mission, int stage) const;

    // A number that finds nothing changes nothing; with nothing chosen, the first is current.
    void setCurrentMission(int mission);
    const Mission* getCurrentMission();
    void setCurrentStage(int stage);
    const Stage* getCurrentStage();
    /// That stage of the current mission, or its first when the number is too high.
    const Stage* getStageWithId(int stage);
};

} // namespace redoubt
