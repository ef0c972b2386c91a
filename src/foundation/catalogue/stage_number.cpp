/*
 * Reads a stage file's two numbers and holds them against the campaign's limits and then against
 * the file's own name, so a caller gets only a pair that passed all three checks.
 */
#include "foundation/catalogue/stage_number.h"

#include <filesystem>

#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/storage/data_node.h"

namespace redoubt {

StageNumber readStageNumber(const DataNode& file) {
    const StageNumber number{file.get<int>("mission"), file.get<int>("stage")};
    // The ranges are checked before the name, so nobody is told to rename a file to a stage that
    // cannot exist.
    file["mission"].require(number.mission >= 1 && number.mission <= GameController::totalMissions,
                            format("expected a mission from 1 to {}", GameController::totalMissions));
    file["stage"].require(number.stage >= 1 && number.stage <= GameController::stagesPerMission,
                          format("expected a stage from 1 to {}: a mission has {} stages, so replace one of them "
                                 "instead",
                                 GameController::stagesPerMission, GameController::stagesPerMission));
    // The stem drops folder and extension: data/stages/2-4.yaml must hold mission 2 and stage 4.
    // Two files in one folder therefore cannot claim the same stage.
    const std::string name = format("{}-{}", number.mission, number.stage);
    file["stage"].require(std::filesystem::path(file.fileName()).stem() == name,
                          format("expected the file to be named {}.yaml, for mission {} stage {}: rename the file "
                                 "or change the numbers",
                                 name, number.mission, number.stage));
    return number;
}

} // namespace redoubt
