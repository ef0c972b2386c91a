#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// A service of which the first copy lives for the whole run.
///
///     void onAlive() override { if (keepFirstCopy()) hub().eventManager = *this; }
template <class Service>
class LongLived : public Component {
public:
    static inline PerRun<bool> isCreated;

protected:
    /// True for the first copy, which from now on survives scene changes. A later one destroys its whole object.
    bool keepFirstCopy() {
        if (std::exchange(isCreated(), true)) {
            object().destroyNow();
            return false;
        }
        object().keepAcrossScenes();
        return true;
    }

private:
    // Only `Service` itself may be made, so that each service counts its own copies.
    friend Service;
    LongLived() = default;
};

} // namespace redoubt
