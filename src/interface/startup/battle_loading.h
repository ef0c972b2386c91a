#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// The step from the menus into the battle.
class LoadingGamePlay final : public Component {
public:
    /// Shows the loading screen, and opens the battle a second later.
    void LoadScene();

private:
    void LoadNextScene();
};

} // namespace redoubt
