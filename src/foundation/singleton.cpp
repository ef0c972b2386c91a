/*
 * Creates the shared host object on the first call and marks it to outlive scenes.
 */
#include "foundation/singleton.h"

namespace redoubt {

SceneObject& SingletonManager::hostObject() {
    static PerRun<Ref<SceneObject>> host;
    if (!host()) {
        host() = createObject("-SingletonManager");
        host()->keepAcrossScenes();
    }
    return *host();
}

} // namespace redoubt
