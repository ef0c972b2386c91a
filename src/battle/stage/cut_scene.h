#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

class Animator;
class PathMover;
class WaypointPath;

/// Ends a stage's intro when nobody has skipped it.
class IntroCompleteScript final : public Component {
public:
    static constexpr float introSeconds = 11;

    void startScene();

private:
    void onFirstFrame() override;
};

/// The character who walks on to the next location in a cut-scene.
class IntroCharacterMovement final : public Component {
public:
    void MoveOnPath(Ref<WaypointPath> path);

private:
    void onAlive() override;
    void endSequence();

    Ref<PathMover> move;
};

/// Shows the cut-scene of a cleared location. It sits beside the stage's organiser.
class LevelCameraAnimationController final : public Component {
public:
    /// The first is the character.
    std::vector<Ref<SceneObject>> listOfObjects;
    Ref<SceneObject> cam;

    void setAnimation();
    void animationComplete();
};

class EndSequenceAnimationController final : public Component {
public:
    Ref<Animator> playerAnimator;

    void PlayDieAnimation();
};

} // namespace redoubt
