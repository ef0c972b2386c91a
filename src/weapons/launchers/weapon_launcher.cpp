/*
 * Fires volleys from pooled projectiles and keeps the ammunition, reload, target lock and lock
 * marks of one gun. `Shoot` spends a round, shows the flash and then places, aims and activates
 * each projectile, handing it the owner and the locked target. Between volleys `onFrame` slows the
 * spinning part, renews or drops the lock and runs the reload, which is what makes `Ammo` high
 * enough to fire again.
 */
#include "weapons/launchers/weapon_launcher.h"

#include "battle/control/object_pool.h"
#include "battle/control/older_settings.h"
#include "battle/player/rig_registry.h"
#include "foundation/constants.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/ui/immediate.h"
#include "platform/ui/widget.h"
#include "weapons/projectiles/pooled_damage.h"

namespace redoubt {

void WeaponLauncher::Shoot(float damage) {
    if (InfinityAmmo) Ammo = 1;
    if (!isReady()) return;
    nextFireTime = now() + FireRate;
    torqueTemp = TorqueSpeedAxis;
    // One round pays for the whole volley: with `NumBullet` 5, `Ammo` still goes from 10 to 9.
    --Ammo;

    flash();
    for (int i = 0; Missile && i < NumBullet; ++i) launch(damage);
    if (Shell) ejectShell();
    if (audio && soundOn && !SoundGun.empty()) audio->playOneShot(dice().pick(SoundGun));
}

bool WeaponLauncher::isReady() const {
    // `nextFireTime` already holds one `FireRate`, and a second is added here: at 0.1, a volley at
    // 10.0 allows the next one just after 10.2.
    return (InfinityAmmo || Ammo >= 1) && now() > nextFireTime + FireRate;
}

void WeaponLauncher::Unlock() {
    timetolockcount = now();
    target = nullptr;
}

Ref<SceneObject> WeaponLauncher::GetCurrentPlayerTransform() {
    return activeRig();
}

void WeaponLauncher::onAlive() {
    if (!Owner) Owner = object().root();
    audio = object().getOrAdd<AudioSource>();
    soundOn = Constants::isSoundOn();
}

void WeaponLauncher::onFrame() {
    if (TorqueObject) {
        TorqueObject->rotate(torqueTemp * frameTime());
        // The spin fades in proportion to what is left of it, to roughly 37% after one second.
        torqueTemp = lerp(torqueTemp, Vec3(), frameTime());
    }
    seek();
    reload();
}

void WeaponLauncher::onGui() {
    // The marks are drawn over every widget, so they would lie on top of the pause screen.
    if (!Seeker || !ShowHUD || timeScale() == 0) return;
    if (target) DrawTargetLockon(*target, true);
    // The locked target can be among these as well and then carries both marks.
    for (const Ref<SceneObject>& candidate : targetsAhead(AimDirection, DistanceLock))
        DrawTargetLockon(*candidate, false);
}

void WeaponLauncher::flash() {
    const auto outer = [this]() -> SceneObject& {
        return MissileOuter.empty() ? object() : *MissileOuter[currentOuter];
    };
    const SceneObject& shotPoint = outer();
    // The index wraps over `MissileOuter`, and with an empty list it returns to 0 at once.
    if (++currentOuter >= MissileOuter.size()) currentOuter = 0;
    if (!Muzzle) return;
    SceneObject& copy = instantiate(Muzzle, shotPoint.position(), shotPoint.rotation());
    copy.setParent(&outer());
    copy.destroyAfter(MuzzleLifeTime);
}

void WeaponLauncher::launch(float damage) {
    const Ref<ObjectPool> pool = ObjectPool::instance();
    const Ref<SceneObject> projectile = pool ? pool->GetObjectForType(bulletName) : nullptr;
    // Without a pool, or when it hands out nothing under that name, this projectile is skipped,
    // though the round is spent and the flash shown.
    if (!projectile) return;
    // `at` throws on an empty list, so a launcher with `Missile` set needs at least one entry
    // here, while the flash can do without.
    const Vec3 origin = MissileOuter.at(0)->position();
    projectile->place(origin, lookRotation(aimFrom(origin)));

    if (const auto harm = projectile->get<DamageBase>()) harm->Owner = Owner;
    if (const auto pooled = projectile->get<Damage_Tps>(); pooled && damage > 0) pooled->lendDamage(damage);
    if (const auto mover = projectile->get<WeaponBase>()) {
        mover->Owner = Owner;
        // Written even when there is no lock, so that a reused projectile does not chase the
        // target of its last flight.
        mover->Target = target;
    }
    // Activation comes after the place, owner, damage and target are set, so that whatever it
    // starts finds them in place.
    projectile->setActive(true);

    const Ref<RigidBody> body = projectile->get<RigidBody>();
    if (!RigidbodyProjectile || !body) return;
    // The owner's velocity goes in before the push, so a shot from a moving vehicle carries that
    // motion along.
    if (const auto ownerBody = Owner ? Owner->get<RigidBody>() : nullptr) body->setVelocity(ownerBody->velocity());
    body->addForce(projectile->forward() * ForceShoot);
}

Vec3 WeaponLauncher::aimFrom(Vec3 origin) const {
    Random& random = dice();
    const Vec3 spread =
        Vec3{random.between(-Spread, Spread), random.between(-Spread, 1), random.between(-Spread, Spread)} / 100.0f;
    // The ways of aiming are tried in order: at the player for an enemy's weapon, then through the
    // crosshair, then straight ahead. Each falls through to the next when it has no rig, no camera
    // or no hit.
    if (const auto player = isDestructionWeapon ? GetCurrentPlayerTransform() : nullptr)
        return unit(player->position() - origin) + spread;
    if (const auto camera = canaim && aim ? Camera::main() : nullptr) {
        // A camera behind the rig must not take the rig itself for the target.
        const LayerMask others = defaultLayers() & ~maskOf(object().root().layer());
        // A crosshair hit is used without spread. Its length is left as it is, since `launch`
        // takes only a rotation from the result.
        if (const auto hit = raycast(camera->screenRay(aim->get<Widget>()->screenCentre()), unlimited, others))
            return hit->point - origin;
    }
    return object().forward() + spread;
}

void WeaponLauncher::ejectShell() {
    // The index is the one `flash` has just moved on, and it runs over `MissileOuter`; a
    // `ShellOuter` that is not empty therefore needs at least as many entries, or `at` throws.
    const SceneObject& port = ShellOuter.empty() ? object() : *ShellOuter.at(currentOuter);
    SceneObject& copy = instantiate(Shell, port.position(), dice().rotation());
    copy.destroyAfter(ShellLifeTime);
    if (const auto body = copy.get<RigidBody>()) body->addForce(port.forward() * static_cast<float>(ShellOutForce));
}

void WeaponLauncher::seek() {
    // Once the delay since the last `Unlock` is over, the nearest candidate is taken anew in each
    // frame, so the lock can pass to one that comes closer.
    if (Seeker && timetolockcount + TimeToLock < now())
        if (const auto ahead = targetsAhead(AimDirection, DistanceLock); !ahead.empty()) target = ahead.front();
    // Leaving the range or the cone drops the lock and restarts the `TimeToLock` delay.
    if (target && (distanceTo(*target) > DistanceLock || alignmentWith(*target) <= AimDirection)) Unlock();
}

void WeaponLauncher::reload() {
    const auto play = [this](SoundClip clip) {
        if (audio && !GameManager1::isSoundMute()) audio->playOneShot(clip);
    };
    if (!Reloading && Ammo < 1) {
        // An empty gun loses its lock, and the delay before the next one counts from here,
        // alongside the reload.
        Unlock();
        Reloading = true;
        reloadTimeTemp = now();
        play(SoundReloading);
    }
    if (!Reloading) return;
    // Runs from 1 down to 0: with `ReloadTime` 2 and a start at 10, it is 0.75 at 10.5.
    ReloadingProcess = clamp01((ReloadTime + reloadTimeTemp - now()) / ReloadTime);
    if (now() < reloadTimeTemp + ReloadTime) return;
    Reloading = false;
    play(SoundReloaded);
    Ammo = AmmoMax;
}

void WeaponLauncher::DrawTargetLockon(const SceneObject& aimTarget, bool locked) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const SceneObject& eye = camera->object();
    // Leaves out what is 60 degrees or more off the camera's axis, and with it everything behind
    // the camera.
    if (glm::dot(eye.forward(), unit(aimTarget.position() - eye.position())) <= 0.5f) return;

    const Vec3 point = camera->worldToScreen(aimTarget.position());
    // Screen points count up from the bottom and the interface counts down from the top: on a
    // screen 1080 high, 200 becomes 880.
    const Vec2 at(point.x, screen().size.y - point.y);
    if (const Picture& mark = locked ? TargetLockedTexture : TargetLockOnTexture) {
        const Vec2 size = mark.size();
        gui().picture({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}, mark);
    }
    if (locked)
        gui().label({at.x + 40, at.y, 200, 30},
                    format("{} {}m.", aimTarget.name(), static_cast<int>(distanceTo(aimTarget))));
}

} // namespace redoubt
