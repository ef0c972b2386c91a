#pragma once

#include <vector>

namespace redoubt {

class SceneObject;
struct StagePlan;

/// Registers "GamePlayFPSMain" with these stages, which must outlast the runtime.
void installBattle(const std::vector<StagePlan>& stages);

/// The designers' mission list: the briefing and the reward of every shipped stage.
void buildDesignerMissions(SceneObject& object);

} // namespace redoubt
