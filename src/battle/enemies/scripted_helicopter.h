#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

/// A helicopter that follows a script rather than a wave: once told "heli_canStart" it fires, and later gives chase.
class HeliAI final : public Component {
public:
    bool canUpdate = false;
    std::vector<Ref<SceneObject>> heli_dest;
    std::vector<Ref<SceneObject>> heli_origin;

    void heli_canStart();
    void destroyTank();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;

    void heliFire();
    void canChase() { canUpdate = true; }
};

} // namespace redoubt
