#pragma once

#include <string>
#include <vector>

#include "battle/stage/special_task_object.h"
#include "platform/scene/template.h"

// What a stage's scene uses to show the battle's progress. None of it changes a rule.
namespace redoubt {

/// Switches objects on, and shows a message, once the battle has started and has reached a location.
class LocationCue final : public Component {
public:
    int location = 1;
    std::vector<Ref<SceneObject>> objects;
    std::string message;

private:
    void onFrame() override;
};

/// Blows up the objective on its object when that has no health left.
class ObjectiveWreck final : public Component {
public:
    Ref<SceneObject> whole;
    Ref<SceneObject> wreck;
    Template blast;

private:
    void onFrame() override;
};

/// Shows its object, a rig with nobody in it, until the player takes the real one.
class UnmannedRig final : public Component {
public:
    Ref<SceneObject> rig;

private:
    void onFrame() override;
};

/// Starts an intro: places the stage's rig, which the battle leaves to it, and sets the camera on its way.
class IntroDirector final : public Component {
    void onFirstFrame() override;
};

} // namespace redoubt
