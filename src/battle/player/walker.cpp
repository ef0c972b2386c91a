/*
 * Moves a first-person capsule and runs its sounds, animators, eye height and hit points. Each
 * frame picks climb or walk, both of which only fill in moveDirection; the controller is then
 * moved once, and landing and recovery are settled after that. Walking splits the velocity:
 * standOnGround or fall sets the vertical part, and walk sets the rest from input. The time in the
 * air is gathered by fall and must last until noteGroundContact has turned it into damage.
 */
#include "battle/player/walker.h"

#include "battle/player/walker_look.h"
#include "foundation/varied_sound.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void playercontroller::Damage(float damage) {
    // Tested before the subtraction, so the blow that takes the points below zero can still be
    // heard, and later ones stay silent until they recover.
    if (!myAudioSource->isPlaying() && hitpoints >= 0) playVaried(*myAudioSource2, hurtsounds);
    hitpoints -= damage;
}

void playercontroller::crouchcheck() {
    // The ray starts just clear of the floor.
    constexpr float headroom = 2.2f, clearance = 0.05f;
    // The ray ends 2.2 above the walker's position, a little over the default standing height of
    // 2. If it hits something, the stance stays as it is.
    if (!raycast({object().position() + worldUp * clearance, worldUp}, headroom - clearance, mask))
        crouching = !crouching;
}

void playercontroller::onAlive() {
    for (const Ref<SceneObject>& holder : {weaponroot, head})
        if (const auto animator = holder ? holder->get<Animator>() : nullptr) animators_.push_back(animator);
    controller = object().get<CharacterController>();
    rotatescript = object().get<playerrotate>();
    inventory = object().get<weaponselector>();
}

void playercontroller::onFirstFrame() {
    speed = normalspeed;
    if (painflashtexture) painflashtexture->color.a = 0;
    // Only standOnGround sets this later, so without it a walker that starts in the air would have
    // its eye sink toward 0.
    cameranextposition = camerahighposition;
}

void playercontroller::onFrame() {
    // The conjugate of a unit rotation is its inverse, which takes the world velocity into the
    // walker's axes, where z is forward.
    localvelocity = glm::conjugate(object().rotation()) * controller->velocity();
    // A walker on the ground walks even at a ladder, so it can step away from the foot of it.
    const bool onLadder = climbladder && canclimb && !controller->isGrounded();
    setOnLadder(onLadder);
    onLadder ? climb() : walk();

    Vec3 eye = mycamera->localPosition();
    // Covers a share of the gap each frame: at 60 frames a second 1/15, so crouching from 1.75 to
    // 0.9 begins with a step of about 0.057.
    eye.y = lerp(eye.y, cameranextposition, frameTime() * 4);
    mycamera->setLocalPosition(eye);

    animate();
    controller->move(moveDirection * frameTime());
    // Goes before recover, so that fall damage is in this frame's health text.
    noteGroundContact();
    recover();
}

void playercontroller::onMessage(const Message& message) {
    message.answer("Damage", *this, &playercontroller::Damage);
}

void playercontroller::climb() {
    // Time on the ladder ends a fall, so letting go starts the count from zero.
    airTime = 0;
    crouching = false;
    isMoving() ? playLoop(climbloop) : myAudioSource->stop();

    const Vec3 toLadder = ladderposition - object().position();
    // Draws the walker to the ladder's line. The pull ends within 0.05, where its direction would
    // flip back and forth.
    const Vec3 addVector = glm::length(toLadder) > 0.05f ? unit(toLadder) : Vec3();
    moveDirection = (unit(climbdirection * input().axis("Vertical")) + addVector) * climbspeed;
    object().setRotation(lerp(object().rotation(), lookRotation(ladderforward), frameTime() * 8));
}

void playercontroller::walk() {
    // Goes first because it sets canrun and the vertical speed, which the lines below use and
    // keep.
    controller->isGrounded() ? standOnGround() : fall();

    running = input().buttonHeld("Fire2") && canrun && localvelocity.z > 0.5f;
    speed = running ? runspeed : crouching ? crouchspeed : normalspeed;
    const Vec3 wanted(input().axis("Horizontal"), 0, input().axis("Vertical"));
    // Goes by the camera's heading. Scaling to unit length keeps diagonals from being faster: both
    // axes at 1 give about 0.71 each.
    const Vec3 targetDirection = aroundAxis(mycamera->angles().y, worldUp) * unit(wanted);
    moveDirection = {targetDirection.x * speed, moveDirection.y, targetDirection.z * speed};
}

void playercontroller::standOnGround() {
    // Keeps the feet down without carrying the speed of the last fall over the next edge.
    constexpr float restingFall = -1;
    airTime = 0;
    moveDirection.y = restingFall;

    if (input().buttonPressed("Crouch")) crouchcheck();
    controller->setHeight(crouching ? crouchHeight : normalHeight);
    // Half the height keeps the capsule's foot in place when it shrinks: a height of 1 is centred
    // at 0.5.
    controller->setCenter({0, controller->height() / 2, 0});
    canrun = canclimb = !crouching;
    cameranextposition = crouching ? cameralowposition : camerahighposition;

    const bool jumps = input().buttonHeld("Jump") && now() > nextjump;
    if (jumps) {
        nextjump = now() + jumpinterval;
        moveDirection.y = jumpHeight;
        myAudioSource->playOneShot(jumpclip);
        // A jump from a crouch also stands up, if there is headroom.
        if (crouching) crouchcheck();
    }
    // Set on each ground frame, so it clears after a jump; fall leaves it alone.
    for (const Ref<Animator>& animator : animators_) animator->setBool("jump", jumps);

    // The running flag and the speed inside isMoving are still the last frame's, as walk sets them
    // after this call.
    isMoving() ? playLoop(running ? runloop : crouching ? crouchloop : walkloop) : myAudioSource->pause();
}

void playercontroller::fall() {
    airTime += frameTime();
    moveDirection.y -= gravity * frameTime();
    // Pushed ahead for as long as the fall lasts, so a held button jumps again only a full
    // jumpinterval after landing.
    nextjump = now() + jumpinterval;
    myAudioSource->pause();
}

void playercontroller::playLoop(SoundClip loop) {
    const bool changed = std::exchange(myAudioSource->clip, loop) != loop;
    myAudioSource->loop = true;
    // Called every frame, so it must not restart a loop that is already playing.
    if (changed || !myAudioSource->isPlaying()) myAudioSource->play();
}

// Sound runs on while the game is paused, but the feet do not.
bool playercontroller::isMoving() const {
    // A tenth of the current speed counts as moving: 0.4 at a speed of 4. The speed must not be
    // zero.
    return frameTime() > 0 && glm::length(localvelocity) / speed >= 0.1f;
}

void playercontroller::setOnLadder(bool onLadder) {
    if (inventory) inventory->hideweapons = onLadder;
    // The turning script would otherwise work against climb, which turns the walker to face the
    // ladder.
    if (rotatescript) rotatescript->setEnabled(!onLadder);
}

void playercontroller::animate() {
    for (const Ref<Animator>& animator : animators_) {
        animator->setBool("grounded", controller->isGrounded());
        animator->setFloat("speed", glm::length(localvelocity), dampTime, 0.1f);
    }
}

void playercontroller::noteGroundContact() {
    const bool grounded = controller->isGrounded();
    // Goes on only when contact changes. As prevGrounded starts false, the first touch of the
    // ground counts as a landing.
    if (std::exchange(prevGrounded, grounded) == grounded) return;
    if (!grounded) return myAudioSource2->playOneShot(jumpclip);

    // With falldamage at 50, 3 seconds in the air cost 300 and 1.5 seconds cost nothing under the
    // default threshold.
    if (airTime > falltreshold) Damage(airTime * falldamage * 2);
    if (!myAudioSource->isPlaying() && now() > nextcheck) myAudioSource2->playOneShot(landclip);
    // Keeps quick hops over uneven ground from repeating the landing sound.
    nextcheck = now() + 0.8f;
}

void playercontroller::recover() {
    constexpr float flashFadeSeconds = 0.5f;
    // The last step may pass the maximum by less than one frame's regen.
    if (hitpoints < maxhitpoints) hitpoints += regen * frameTime();
    if (healthtext) healthtext->setText(roundHalfToEven(hitpoints / 10.0));
    if (!painflashtexture) return;
    float& opacity = painflashtexture->color.a;
    // Heads for the share of 1000 points that is gone: 400 left gives 0.6.
    opacity = lerp(opacity, clamp01(1 - hitpoints / 1000), frameTime() / flashFadeSeconds);
}

} // namespace redoubt
