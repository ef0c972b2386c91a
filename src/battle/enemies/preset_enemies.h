#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

/// Switches on a group of enemies placed in the scene: five for `value` 0, two for 1, and otherwise none.
class EnemiesController final : public Component {
public:
    std::vector<Ref<SceneObject>> enemies;
    int value = 0;

private:
    void onFirstFrame() override;
};

} // namespace redoubt
