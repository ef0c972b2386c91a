#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// Reads the mute switches of an older save.
class GameManager1 final : public Component {
public:
    static inline PerRun<bool> isMusicMute;
    static inline PerRun<bool> isSoundMute;

private:
    void onAlive() override;
};

} // namespace redoubt
