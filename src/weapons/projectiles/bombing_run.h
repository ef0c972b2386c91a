#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

/// For as long as it is active, sends jets over the player to bomb the nearest enemies.
class BombingRun final : public Component {
public:
    Template jet;  ///< Flies off along its forward axis, and removes itself.
    Template bomb; ///< Carries a mover, which is given the target.
    SoundClip jetSound;
    int bombsEachPass = 4;
    float secondsBetweenPasses = 2.6f;
    float range = 250;
    float spacing = 7; ///< An enemy this near to another's bomb gets none of his own.

private:
    void onActivate() override { start(attack()); }
    Routine attack();
    Routine pass();
    std::vector<Ref<SceneObject>> chooseTargets(Vec3 from) const;
    void drop(SceneObject& target, Vec3 heading) const;
};

} // namespace redoubt
