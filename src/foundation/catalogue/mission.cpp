/*
 * Fills tasks, stages, missions and advert ids from catalogue objects held as QZMap. A Mission
 * reads its stages, and a Stage its tasks, reward and LevelOrganiserMeta, so one Mission
 * constructor builds the whole tree. Given a null map, the constructors and AdsParser::set log a
 * warning and leave the fields as they were, which for a new record means the header's
 * initialisers.
 */
#include "foundation/catalogue/mission.h"

#include "foundation/catalogue/record_reader.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

namespace {

/// The keys that a mission and a stage both have.
void readBattleKeys(const RecordReader& read, auto& record) {
    // Mission and Stage have no common base, so they must keep the same names for these five
    // fields; renaming one in just one of them stops the build.
    read("totalEnemies", record.totalEnemies, 0);
    read("fpsY", record.fpsY, 3);
    read("timeForWaveGeneration", record.timeForWaveGeneration, 60);
    read("timeDecreasingFactor", record.timeDecreasingFactor, 10);
    read("playerPos", record.playerPos);
}

// Appends the amounts in the order gold, cash, xp and leaves no gap for a missing one: gold 5 and
// xp 7 without cash give {5, 7}, so index 1 then holds the experience.
std::vector<int> readReward(const QZMap& bonus) {
    std::vector<int> amounts;
    for (const char* key : {"gold", "cash", "xp"}) {
        if (bonus.ContainsProperty(key)) amounts.push_back(bonus.GetIntValueForKey(key, 0));
    }
    logOldLine("qz :: bonus exist");
    return amounts;
}

} // namespace

Task::Task(const QZMap* map) {
    if (!map) {
        logWarning("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    const RecordReader read(*map);
    read("objectives", objectives);
    read("name", name);
    read("type", type, 1);
    read("count", count, 1);
}

// Restarts the progress: currentCount goes to 0 instead of being copied. This task's own name and
// isCompleted stay as they are.
void Task::copyConstructor(const Task* other) {
    if (!other) {
        logWarning("Mission :: Stage :: tasks :: constructor :task is null");
        return;
    }
    objectives = other->objectives;
    type = other->type;
    count = other->count;
    currentCount = 0;
}

Stage::Stage(const QZMap* map) {
    if (!map) {
        logWarning("stage :: constructor : Mission map is null");
        return;
    }
    const RecordReader read(*map);
    // PlayerMeta is only logged; no field keeps it.
    if (const QZMap* player = (*map)["PlayerMeta"]) logOldLine(" a iss {}", player->GetIntValueForKey("index", 1));
    read("stageBriefings", stageBriefings);
    readBattleKeys(read, *this);
    read("stage", stageMode, 0);
    read("rotationX", rotationX, 0);
    read("stageTime", stageTime, 60);
    read("saveMeTime", saveMeTime, 5);
    read("bonus", bonus, 100);
    read("bonusCoins", bonusCoins, 1);
    read("buyPrice", buyPrice, 10);
    read("saveMeCost", saveMeCost, 2);
    if (map->ContainsProperty("LevelFailedStrings")) {
        logOldLine("qz ::  levelFailedString {}", map->GetIList("LevelFailedStrings").size());
    }
    read.collect("LevelFailedStrings", "failedText", levelFailedStrings);
    if (const auto reward = map->GetProperty<QZTree>("Bonus")) bonusList = readReward(*reward);
    read("Tasks", tasks);
    // A key whose value is not an object gives a null map here: the optional is then still filled,
    // with a LevelOrganiserMeta of initial values, after a warning.
    if (map->ContainsProperty("levelOrganiserMeta")) levelOrganiserMeta.emplace((*map)["levelOrganiserMeta"]);
}

Mission::Mission(const QZMap* map) {
    if (!map) {
        logWarning("Mission :: constructor : Mission map is null");
        return;
    }
    const RecordReader read(*map);
    read("MissionBriefings", missionBriefings);
    read("MissionBonusPoints", missionBonusPoints, 0);
    read("isTimeDependent", isTimeDependent, 0);
    read("missionMode", missionMode, 0);
    readBattleKeys(read, *this);
    // MissionReader compares the raw list with the same limit to decide on its warning.
    read("Stages", stages, mostStages);
}

void AdsParser::set(const QZMap* map) {
    if (!map) {
        logWarning("ads :: constructor : ads map is null");
        return;
    }
    const RecordReader read(*map);
    // The first pair spells out its type so that the braces after it convert to the same pair of
    // key and field pointer.
    for (const auto& [key, id] : {std::pair{"MainMenu", &MainMenu},
                                  {"Exit", &Exit},
                                  {"LevelSelection", &LevelSelection},
                                  {"MissionSelection", &MissionSelection},
                                  {"StoreSelection", &StoreSelection},
                                  {"LoadingGamePlay", &LoadingGamePlay},
                                  {"Pause", &Pause},
                                  {"GameOver", &GameOver},
                                  {"LevelClear", &LevelClear},
                                  {"Replay", &Replay},
                                  {"Next", &Next},
                                  {"Home", &Home}}) {
        read(key, *id, -1);
    }
}

} // namespace redoubt
