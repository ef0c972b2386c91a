#pragma once

#include "content/stages/stage_plan.h"
#include "platform/storage/data_node.h"

// What the readers of a stage file's sections share.
namespace redoubt {

/// [x, z] on the ground, or [x, height, z].
Vec3 readPoint(const DataNode& node);
std::vector<Vec3> readPoints(const DataNode& node, std::size_t fewest);
/// The "at" and "turn" of a table.
Spot readSpot(const DataNode& table);
/// A thing whose "kind" passes the test.
ThingPlan readThing(const DataNode& table, bool (*isKnown)(std::string_view), std::string_view expected);

/// Reads the "locations" of a stage whose other sections are read already.
std::vector<LocationPlan> readLocations(const DataNode& file, const StagePlan& stage);

} // namespace redoubt
