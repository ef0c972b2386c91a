#pragma once

#include <array>
#include <vector>

namespace redoubt {

struct LocationWavesMeta;
struct SingleLocationWaveMeta;

/// The kills in one location, or the kills that it asks for.
struct SingleLocationTask {
    SingleLocationTask() = default;
    explicit SingleLocationTask(const SingleLocationWaveMeta& targets);

    /// Soldiers, tanks, helicopters and humvees.
    std::array<int, 4> listOfTask{};
    int specialObjectiveTask = 0;

    bool isCleared(const SingleLocationTask& target) const;
};

/// The kills in every location of a stage, or the kills that they ask for.
struct MissionLocationTask {
    MissionLocationTask() = default;
    MissionLocationTask(const LocationWavesMeta& stage, bool fromRecords);

    std::vector<SingleLocationTask> listOfLocations;
    /// Counted from 1.
    int currentLocation = 1;

    void setCurrentLocation(int number) { currentLocation = number; }
    void incrementCurrentLocation() { ++currentLocation; }
    SingleLocationTask& getCurrentLocation() { return listOfLocations.at(currentLocation - 1); }
    SingleLocationTask* getLocationWithIndex(int number);
    bool getCurrentLocIsCleared(const MissionLocationTask& targets) const;
    bool getIsCleared(const MissionLocationTask& targets) const;
};

} // namespace redoubt
