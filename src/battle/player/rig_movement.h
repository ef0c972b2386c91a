#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Animator;
class PathMover;
class WaypointPath;

/// Steps a rig between the fixed places of a location, and ducks it behind their cover.
class PlayerMovementController final : public Component {
public:
    /// Where the view root goes, and the capsule's centre, when crouched. The rig's origin is at head height.
    static constexpr float crouchedViewY = -2.6f;
    static constexpr float crouchedCenterY = -1.2f;
    static constexpr float crouchedHeight = 1;

    std::vector<Ref<SceneObject>> playerPositions; ///< From left to right.
    int currentIndex = 1;
    float delay = 4; ///< Seconds between two changes of place.
    bool updatePosition = false;
    Vec3 positionToMove;
    Ref<SceneObject> swayObj;
    Ref<SceneObject> moveTex; ///< A hint, hidden by the first move.
    Ref<SceneObject> downTex; ///< The crouch button's arrow.
    bool isStanding = true;
    Ref<SceneObject> fpsRoot;
    float speed = 1;

    void leftPressed() { stepTo(currentIndex - 1); }
    void RightPressed();
    void crouchPressed();

    // For buttons that are held.
    void LeftDown() { headFor(0); }
    void rightDown() { headFor(2); }
    void leftUp();
    void rightUp() { leftUp(); }

    void setPlayerPositions(std::vector<Ref<SceneObject>> positions) { playerPositions = std::move(positions); }
    void setPlayerAtIndex(SceneObject& t, int id);
    void setNavmeshOff() { enableAgent(false); }

private:
    void onAlive() override;
    void onFrame() override;
    bool stepTo(int index);
    void headFor(int index);
    void enableAgent(bool enabled);
    void showStance();

    float lastMovementTime = 0;
    float lastCrouchTime = 0;
    bool updatecrouchPosition = false;
    Vec3 originalFPSPos;
    float originalCollheight = 0;
    Vec3 originalCollCenter;
};

/// Sends a rig along the path that its stage gives it.
class PlayerMovementAnimationController final : public Component {
public:
    Ref<PathMover> hMove;

    void setPath(Ref<WaypointPath> path);
    void startMovement();
    void pauseMovement();
    void stopMovement();
};

/// Sends a rig along a path, and tells the battle when the ride is over.
class PlayerEventListener final : public Component {
public:
    Ref<WaypointPath> path;
    bool canMove = false;
    Ref<PathMover> hMove;
    Ref<SceneObject> heliObject;

    void MovePlayer(Ref<WaypointPath> newPath);
    void reachedAtPoint(int point);
    void SetHeliPos(const SceneObject& place);

private:
    void onMessage(const Message& message) override;
};

/// The third-person body's gun models, and its throw.
class PlayerAnimationHandler final : public Component {
public:
    std::vector<Ref<SceneObject>> guns;
    Ref<Animator> animator;
    int currentGunId = 0;

    void enableGun(int id);
    void PlayGernadeAnimation();
};

} // namespace redoubt
