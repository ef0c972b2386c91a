#pragma once

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Camera;
class playercontroller;
class weaponselector;

/// How far an axis must be pushed to count as a held button.
constexpr float axisThreshold = 0.1f;

/// Whether the button of that name is held, or the axis of that name is pushed.
bool isControlActive(std::string_view name);

/// Whatever the walker holds: it is drawn and put away by the inventory, carried in one of three stances, and
/// lowered for the interludes in which a grenade is thrown or a knife is swung.
class HeldWeapon : public Component {
public:
    Vec3 normalposition, retractPos, runposition;
    float runXrotation = 20, runYrotation = 0;
    float speed = 1; ///< Of the moves between poses, in metres a second.
    float normalFOV = 65, weaponnormalFOV = 32;

    Ref<AudioSource> myAudioSource, fireAudioSource;
    SoundClip readySound;
    AnimationClip readyAnim, hideAnim;
    Ref<Camera> maincamera, weaponcamera;
    Ref<SceneObject> player, grenadethrower, meleeweapon;

    bool canfire = true;
    bool retract = false; ///< Lowered for an interlude.

    /// Draws the weapon.
    void onstart();
    void doNormal() { onstart(); }
    /// Starts to put it away, giving up whatever it was doing.
    void doRetract();

protected:
    enum class Stance { lowered, running, ready };

    /// How fast some weapons are lowered, in metres a second, whatever their `speed`.
    static constexpr float quickRetract = 5;

    // What each kind of weapon adds.

    /// Called by `onstart` with the sounds and clips stopped and the crosshair hidden.
    virtual void draw();
    virtual void stow() { myanimation->play(hideAnim); }
    /// Undoes what the routines that have just been dropped would have undone.
    virtual void abandon();
    /// Takes the frame's pose.
    virtual void pose();
    /// Answers the controls, unless the weapon is being put away.
    virtual void act() = 0;
    virtual void startInterludes() = 0;
    virtual int roundsInClip() const { return 0; }
    virtual float retractSpeed() const { return 2 * speed; }
    /// The permission that an interlude needs, and takes away while it lasts.
    virtual bool& interludeGate() { return canfire; }
    virtual void onInterludeEnd() {}
    /// False for a weapon that leaves the crosshair as it finds it.
    virtual bool managesCrosshair() const { return true; }

    Stance stance() const;
    /// Moves and turns toward the pose of the stance; when that is `ready`, toward the one given.
    void carry(Vec3 readyPosition, Vec3 readyAngles = {});
    void moveToward(Vec3 position, float metresPerSecond);
    void turnToward(Vec3 angles, float rate);

    /// The usual test for both interludes: no clip playing, the gate open and, for a throw, a grenade in stock.
    void startInterludesWhenIdle();
    /// Each starts its interlude if its control is held.
    void throwGrenadeOnRequest();
    void strikeOnRequest();

    /// Whether a clip is in the way of whatever would come next.
    virtual bool isBusy() const { return myanimation->isPlaying(); }
    void playClip(const AnimationClip& clip, float clipSpeed);
    void crossFadeClip(const AnimationClip& clip, float clipSpeed);
    void playSound(SoundClip sound) { myAudioSource->play(sound, 1); }
    /// On the fire source, over what it already plays, at a pitch drawn from `lowestPitch` up.
    void playFireSound(SoundClip sound, float lowestPitch = 0.9f, float pitchRange = 0.1f);
    /// Starts a loop on the fire source unless that is sounding.
    void keepFireSoundLooping(SoundClip sound);

    void onAlive() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

    Ref<ClipPlayer> myanimation;
    Ref<playercontroller> playercontrol;
    Ref<weaponselector> inventory;
    float nextField = 0, weaponnextfield = 0; ///< The fields of view that the two cameras ease toward.
    Vec3 wantedrotation;

private:
    Routine setThrowGrenade() { return playInterlude(grenadethrower, "throwstuff"); }
    Routine setMelee() { return playInterlude(meleeweapon, "melee"); }
    Routine playInterlude(Ref<SceneObject> performer, std::string_view cue);

    bool stowing_ = false;
};

} // namespace redoubt
