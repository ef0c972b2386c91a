#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

// What is seen of an enemy between "DiedAtBase" and its removal.
namespace redoubt {

class RigidBody;

/// Knocks a falling soldier's chest back, a little differently each time. The push of his death takes him by the
/// hips, and alone would only fold him up.
class Toppling final : public Component {
public:
    Ref<RigidBody> chest;

private:
    void onMessage(const Message& message) override;
};

/// Fades a corpse away, so that it does not vanish from one frame to the next.
class FadingCorpse final : public Component {
public:
    float secondsLeft = 0; ///< From death to removal.

private:
    void onMessage(const Message& message) override;
    Routine fade();
};

/// Turns a machine into a blackened wreck that no longer draws fire.
class Wreck final : public Component {
public:
    Ref<SceneObject> hull;
    /// Switched on at death, if there is one.
    Ref<SceneObject> fire;
    /// A part that the blast takes with it, if any.
    Ref<SceneObject> blownOff;
    int wreckLayer = 0;
    /// Covers its removal, `secondsLeft` after death. A wreck that stays has none.
    Template lastBlast;
    float secondsLeft = 0;

private:
    void onMessage(const Message& message) override;
    void burnOut();
};

} // namespace redoubt
