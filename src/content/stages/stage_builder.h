#pragma once

namespace redoubt {

class LevelOrganiser;
class Scene;
class StageSite;
struct Rigs;
struct StagePlan;

/// Fills a stage's organiser from its plan, and builds all that the stage adds to the battle scene.
void buildStage(Scene& scene, LevelOrganiser& stage, const StagePlan& plan, const Rigs& rigs);

/// The part of that which is films: the intro, and the cut-scene between locations.
void buildStageFilms(LevelOrganiser& stage, const StagePlan& plan, const StageSite& site);

} // namespace redoubt
