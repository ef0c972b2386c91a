/*
 * Brings enemies into the current location in waves that are set off by kills.
 * ManageAndGenerateWaves tests soldiers, tanks and helicopters separately and starts a routine for
 * each group that is due. The routine waits briefly, spawns its wave and calls finishWave, which
 * moves the group on and tests everything again. A group has one wave under way at a time, though
 * different groups may overlap. Routines hold references into locationWavesMeta, so its locations
 * must stay in place while they run.
 */
#include "battle/control/game_scene_controller.h"
#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/list_entry.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "platform/core/log.h"
#include "platform/navigation/path_mover.h"
#include "platform/scene/runtime.h"
#include "platform/scene/template.h"

namespace redoubt {
namespace {

constexpr int lastWaveVoice = 5;
constexpr int picksForAFreePlace = 11;

/// Marks the group's next wave as under way if its kills have been reached.
bool beginWave(EnemyLevelMeta& group, int kills) {
    // A group ends when it has generated its full enemiesCount, even if thresholds remain.
    if (group.isWaveUnderWay || group.generatedCount >= group.enemiesCount) return false;
    const int* threshold = entryAt(group.waveGenerationAtCount, group.currentWave);
    if (!threshold) logError("Level Organiser :: wave {} has no kill count to begin at", group.currentWave);
    // Sets the flag and returns it in one step, so a second call can't start the same wave before
    // the routine has run. Kills add up over the location: with thresholds {0, 4}, the second wave
    // comes at the fourth kill of that kind, however many the first wave brought. Without a
    // threshold the wave never begins.
    return group.isWaveUnderWay = threshold && kills >= *threshold;
}

// Returns a copy, because spawnFromOwnRecords removes entries as it goes. A wave without a list
// gives an empty one.
std::vector<EnemyMeta> recordsOfWave(const EnemyLevelMeta& group) {
    const auto* wave = entryAt(group.perWaveMeta, group.currentWave);
    return wave ? wave->wavesMeta : std::vector<EnemyMeta>();
}

/// The size of the current wave, as far as `available` spawn records allow.
int sizeOfWave(const EnemyLevelMeta& group, std::size_t available) {
    const int* wanted = entryAt(group.enemiesCountInWave, group.currentWave);
    if (wanted && *wanted <= static_cast<int>(available)) return *wanted;
    logError("Level Organiser :: wave {} has no size, or too few spawn records", group.currentWave);
    // A wave that wants 6 with 4 records gets 4. One with no size gets 0, and so finishes without
    // spawning.
    return wanted ? static_cast<int>(available) : 0;
}

SceneObject& createEnemy(const EnemyMeta& record, std::string_view namePrefix = {}) {
    const std::string& id = record.modelId;
    // For "1_2_5" the underscores are at 1 and 3, which gives EnemyModels/1/2, or
    // EnemyModels/1/Helicopter2 with that prefix. The last part plays no role in the path.
    const auto first = id.find('_'), second = id.find('_', first + 1);
    const std::string path =
        format("EnemyModels/{}/{}{}", id.substr(0, first), namePrefix, id.substr(first + 1, second - first - 1));
    const Template source = findTemplate(path);
    // Stops before anything is placed in the scene, with the path in the message.
    if (!source) throw std::runtime_error("there is no template " + path);

    SceneObject& enemy = instantiate(source, record.enemyTransform->localPosition(), record.enemyTransform->rotation());
    enemy.get<PathMover>()->path = record.path;
    return enemy;
}

/// Spawns the current wave from distinct records picked at random.
template <class Spawn>
void spawnFromOwnRecords(EnemyLevelMeta& group, Spawn spawn) {
    std::vector<EnemyMeta> records = recordsOfWave(group);
    for (int left = sizeOfWave(group, records.size()); left > 0; --left) {
        const int index = dice().indexIn(records);
        spawn(records[index], index);
        // Removing the used record keeps the picks distinct. It must follow the spawn, which is
        // handed a reference to it. The loop can't outrun the list, because sizeOfWave never gives
        // more than its length.
        records.erase(records.begin() + index);
        ++group.generatedCount;
    }
}

int takeFreePlace(std::vector<bool>& taken) {
    int index = dice().indexIn(taken);
    // After 11 picks in all the last one is used even if taken, so a full list can't loop forever
    // and two tanks may share a place. The list must not be empty.
    for (int picks = 1; taken[index] && picks < picksForAFreePlace; ++picks) index = dice().indexIn(taken);
    taken[index] = true;
    return index;
}

} // namespace

void LevelOrganiser::ManageAndGenerateWaves() {
    if (!currentLocationMeta)
        return logOldLine("Level Organiser :: ManageAndGenerateWaves : currentLocationMeta is null");
    SingleLocationWaveMeta& location = *currentLocationMeta;
    // The number is tested as well as the pointer, since locationsMeta may hold more entries than
    // totalLocations allows.
    if (locationWavesMeta.totalLocations < locationWavesMeta.currentLocationId || location.isLocationCleared) return;
    // This only holds back new waves; one already under way still arrives in full.
    if (location.totalCount < location.GetGeneratedEnemiesCountInThisLocation()) return;

    // Taken as a copy, so the three groups are judged by the same counts.
    const auto kills = hub().gameSceneController->missionLocationProgress.getCurrentLocation().listOfTask;
    if (beginWave(location.soldierEnemiesMeta, kills[killKind::soldier]))
        start(generateSoldierEnemiesWithNewWaves(location.soldierEnemiesMeta));
    if (beginWave(location.tankParams, kills[killKind::groundVehicle])) start(generateTanksNew(location.tankParams));
    if (beginWave(location.HeliParams, kills[killKind::helicopter]))
        start(generateHeliWithNewWaves(location.HeliParams));
}

Routine LevelOrganiser::generateSoldierEnemiesWithNewWaves(EnemyLevelMeta& group) {
    const bool first = group.currentWave == 0;
    // The first wave arrives without a voice, and so does any wave when there is no sound
    // controller.
    if (!first && hub().soundController) hub().soundController->playVoice(dice().whole(0, lastWaveVoice));
    co_await seconds(0.05f);
    // A soldier with an index fights at once; the first wave waits to be alerted.
    spawnFromOwnRecords(group, [first](const EnemyMeta& record, int index) {
        createEnemy(record).get<EnemySoldier>()->setInitials(record, first ? -1 : index);
    });
    finishWave(group);
}

Routine LevelOrganiser::generateHeliWithNewWaves(EnemyLevelMeta& group) {
    co_await seconds(0.05f);
    spawnFromOwnRecords(group, [](const EnemyMeta& record, int index) {
        // A helicopter template without this component is still spawned and counted; it just
        // receives no settings.
        if (const auto vehicle = createEnemy(record, "Helicopter").get<DestructionVehicle>())
            vehicle->setInitials(record, index);
    });
    finishWave(group);
}

Routine LevelOrganiser::generateTanksNew(EnemyLevelMeta& group) {
    // Works on a copy because the first wave erases what it uses, while later waves need the full
    // list to match positionFillIndex.
    std::vector<EnemyMeta> records = group.wavesMeta;
    const bool first = group.currentWave == 0;
    co_await seconds(0.1f);
    // Later waves may use a record more than once.
    const std::size_t available = first || records.empty() ? records.size() : std::numeric_limits<int>::max();
    // The first wave can't exceed its records, but a later one gets its full size from even a
    // single record: 8 tanks can come from 5 records. An empty list gives 0 available, so no pick
    // is made from it.
    for (int left = sizeOfWave(group, available); left > 0; --left) {
        const int index = first ? dice().indexIn(records) : takeFreePlace(group.positionFillIndex);
        createEnemy(records[index]).get<DestructionVehicle>()->setInitials(records[index], index);
        ++group.generatedCount;
        if (first) records.erase(records.begin() + index);
        // Tanks come 0.3 seconds apart, so kills can be made before the wave is complete;
        // isWaveUnderWay holds the next one back until then.
        co_await seconds(0.3f);
    }
    finishWave(group);
}

void LevelOrganiser::finishWave(EnemyLevelMeta& group) {
    // Both fields must change before the call below, since beginWave looks up the threshold by
    // currentWave and refuses a group still under way. That call tests the other groups too, and
    // is left out when the battle isn't running.
    ++group.currentWave;
    group.isWaveUnderWay = false;
    // The kills that bring the next wave may have come while this one was still arriving.
    if (hub().gameSceneController->isRunning()) ManageAndGenerateWaves();
}

} // namespace redoubt
