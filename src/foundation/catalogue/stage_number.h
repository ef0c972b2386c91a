#pragma once

namespace redoubt {

class DataNode;

/// Where a stage file stands in the campaign.
struct StageNumber {
    int mission = 0;
    int stage = 0;
};

/// The `mission` and `stage` of a stage file. A stage beyond its mission's count, or one whose file is named for
/// another stage, is refused with the file and line and what to do about it.
StageNumber readStageNumber(const DataNode& file);

} // namespace redoubt
