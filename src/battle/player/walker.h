#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Animator;
class AudioSource;
class CharacterController;
class Image;
class Text;
class playerrotate;
class weaponselector;

/// The first-person body: it walks, runs, crouches, jumps, falls and climbs. Its hit points only count falls and
/// blows; the player's health is the battle's.
class playercontroller final : public Component {
public:
    Ref<SceneObject> mycamera;
    float jumpHeight = 2; ///< The upward speed of a jump.
    float jumpinterval = 1.5f;
    float maxhitpoints = 1000;
    float hitpoints = 1000;
    float regen = 100;
    Ref<Text> healthtext;
    std::vector<SoundClip> hurtsounds;
    Ref<Image> painflashtexture;

    float gravity = 20;
    float speed = 4;
    float normalspeed = 4, runspeed = 8, crouchspeed = 1;
    bool crouching = false;
    float crouchHeight = 1, normalHeight = 2;
    float camerahighposition = 1.75f, cameralowposition = 0.9f;
    float dampTime = 2;
    Vec3 moveDirection; ///< The velocity that the capsule is asked for.
    Vec3 localvelocity; ///< The one that it has, in the walker's own axes.

    // Set by the ladder that the walker is at.
    bool climbladder = false;
    Vec3 ladderposition, ladderforward, climbdirection;

    float climbspeed = 2;
    bool canclimb = true;
    bool running = false;
    bool canrun = true;

    Ref<AudioSource> myAudioSource;  ///< For the loops.
    Ref<AudioSource> myAudioSource2; ///< For single sounds.
    SoundClip walkloop, runloop, crouchloop, climbloop, jumpclip, landclip;

    float falldamage = 0;   ///< Half the damage for each second in the air.
    float falltreshold = 2; ///< Seconds in the air that do no harm.
    float airTime = 0;
    Ref<SceneObject> weaponroot, head; ///< Each may carry an animator.
    LayerMask mask = 0;                ///< What leaves no room to stand up.

    void Damage(float damage);
    /// Crouches or stands up, if there is room overhead.
    void crouchcheck();

private:
    void onAlive() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;

    void climb();
    void walk();
    void standOnGround();
    void fall();
    void playLoop(SoundClip loop);
    bool isMoving() const;
    void setOnLadder(bool onLadder);
    void animate();
    void noteGroundContact();
    void recover();

    Ref<CharacterController> controller;
    Ref<playerrotate> rotatescript;
    Ref<weaponselector> inventory;
    std::vector<Ref<Animator>> animators_;
    float nextjump = 1.2f;
    float nextcheck = 0;
    float cameranextposition = 0;
    bool prevGrounded = false;
};

} // namespace redoubt
