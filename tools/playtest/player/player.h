#pragma once

#include <map>

#include "playtest/player/conduct.h"
#include "playtest/player/foes.h"
#include "playtest/player/hands.h"
#include "playtest/player/wayfinder.h"

namespace redoubt {

class Camera;
class GameSceneController;

/// Plays one battle from any rig, about as well as a fair human player. It reads the scene to decide, and acts only
/// through its hands.
class Player {
public:
    Player(std::uint64_t seed, Conduct conduct);

    /// Decides what to do in the next frame.
    void act();
    /// It is pulling the trigger on a foe.
    bool isFiring() const { return firing_; }

private:
    /// The foe that it is dealing with.
    struct Quarry {
        Foe foe;
        Vec3 point;
        Vec3 velocity;
        float noticedAt;
        float hurtAt;
    };

    void answerPanels();
    void standIdle(const GameSceneController& battle);
    void fight(const GameSceneController& battle);
    void chooseQuarry(const std::vector<Foe>& foes);
    bool isWorthShooting(const Foe& foe, Vec3 point) const;
    void shoot();
    /// Returns by how many degrees the view is still off.
    float turnToward(Vec3 direction, float haste);

    void moveOnFoot(const std::vector<Foe>& foes);
    std::optional<Vec3> errand(const std::vector<Foe>& foes) const;
    void tendWeapons(const std::vector<Foe>& foes);
    void searchFromMount(const std::vector<Foe>& foes);

    Conduct conduct_;
    Random chance_;
    Hands hands_;
    Wayfinder wayfinder_;

    int rig_ = 0;
    Ref<SceneObject> body_;
    Ref<Camera> eyes_;
    std::optional<Quarry> quarry_;
    /// Foes that its shots did not hurt, by id, and until when it leaves them alone.
    std::map<std::uint64_t, float> spared_;
    bool firing_ = false;
    float nextClick_ = 0;
    float nextShift_ = 0;
};

} // namespace redoubt
