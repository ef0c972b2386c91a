#pragma once

#include "platform/scene/long_lived.h"

namespace redoubt {

struct LevelFromInspector {
    std::string lvlBriefings;
    /// Cash, coins and experience: not the catalogue's order.
    std::vector<int> bonusList;
};

struct MissionsFromInspector {
    std::vector<LevelFromInspector> levels;

    /// Counted from 1; null when there is none.
    const LevelFromInspector* GetLevelFromInspector(int stage) const;
};

/// The designers' own briefings and rewards, which win over the catalogue's.
class QzGameDataLoaderInspector final : public LongLived<QzGameDataLoaderInspector> {
public:
    std::vector<MissionsFromInspector> mission;

    /// Counted from 1; null when there is none.
    const MissionsFromInspector* GetMissionWithIndex(int number) const;
    const LevelFromInspector* findLevel(int missionNumber, int stage) const;

private:
    void onAlive() override;
};

} // namespace redoubt
