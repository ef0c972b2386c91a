/*
 * Decides frame by frame what to do in a battle and asks the hands for it. act answers panels,
 * idles or fights, and then commits the wishes of that frame. A fight first reads the rig, body
 * and camera in use and settles on a quarry; shooting and movement follow from that choice. On
 * foot the player also tends its weapons and walks by the wayfinder, while in other rigs it turns
 * toward the nearest foe when it has no quarry.
 */
#include "playtest/player/player.h"

#include <algorithm>

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_registry.h"
#include "content/layers.h"
#include "content/rigs/rigs.h"
#include "content/stages/stage_plan.h"
#include "content/weapons/gun_list.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "playtest/game_run.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/inventory/pickups.h"
#include "weapons/inventory/weapon_selector.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {
namespace {

// A person's limits.
constexpr float reactionSeconds = 0.35f;
constexpr float readingSeconds = 0.6f;
constexpr float tremorDegrees = 0.55f;
constexpr float aimHaste = 0.4f; ///< The share of its error that the hand corrects in a frame.

/// After so long without hurting its quarry, it tries something else for a while.
constexpr float patienceSeconds = 7;
constexpr float sparedSeconds = 4;
constexpr float comfortableRange = 24;
constexpr float longestShotOnFoot = 70;
constexpr float launcherBulletSpeed = 220;
constexpr float lowHealth = 35;

/// Degrees to the right of +z, and up.
Vec2 bearingOf(Vec3 direction) {
    // Straight along +z gives (0, 0), and along +x (90, 0). The clamp keeps a rounding error past
    // 1 from turning the arcsine into NaN.
    return glm::degrees(
        Vec2(std::atan2(direction.x, direction.z), std::asin(glm::clamp(unit(direction).y, -1.f, 1.f))));
}

Vec2 turnBetween(Vec3 from, Vec3 to) {
    // Bearings jump from 180 to -180 behind the player, so the horizontal part needs
    // angleDifference. The vertical part stays within -90..90 and can simply be subtracted.
    const Vec2 start = bearingOf(from), end = bearingOf(to);
    return {angleDifference(start.x, end.x), end.y - start.y};
}

/// A slow wander in about -1..1.
Vec2 tremor() {
    // Two separate rows of the noise, so that the axes do not wander together.
    return Vec2(perlinNoise(now() * 1.3f, 0.5f), perlinNoise(now() * 1.3f, 7.5f)) * 2.0f - 1.0f;
}

bool hurtsAnimals(int gunId) {
    return gunId == gunIdOf("slugger") || gunId == gunIdOf("pulser");
}

/// None for a weapon that is no use at the range from which it fights.
int roundsFor(const weaponselector& inventory, int gunId) {
    if (gunId == gunIdOf("flamethrower") || gunId == gunIdOf("remote_bomb")) return 0;
    const auto gun = inventory.Weapons.at(gunId)->getInChildren<FPSCommonWeaponSpecs>(Inactive::include);
    if (!gun || !inventory.HaveWeapons.at(gunId)) return 0;
    // With 12 in the magazine and 30 in reserve the result is 42. The reserve is read from the
    // inventory once it is handed in, and from the gun until then.
    return gun->currentammo + (gun->hasHandedInReserve() ? inventory.WeaponsAmmo.at(gunId) : gun->ammo);
}

std::optional<Vec3> gunLyingNear(Vec3 feet) {
    constexpr float shortDetour = 10;
    // Takes the first gun that fits, which need not be the nearest.
    for (const auto& pickup : findAll<AddWeaponWithAmmo>()) {
        const Vec3 way = pickup->object().position() - feet;
        if (glm::length(way) > shortDetour) continue;
        // One that is up a ladder or behind a door is left where it is.
        if (!raycast({feet + worldUp * 1.2f, way}, glm::length(way), maskOf(layers::scenery, layers::barrier)) &&
            way.y < 2)
            return feet + way;
    }
    return std::nullopt;
}

/// A foe on a wall cannot be seen from the foot of it, so it looks for the nearest place that gives a view.
Vec3 placeToAttack(const Foe& foe, Vec3 feet) {
    constexpr float overhead = 4, standOff = 16, eyeHeight = 1.5f;
    const Vec3 target = foe.object->position();
    if (foe.kind != Foe::Kind::soldier || target.y < feet.y + overhead) return target;

    std::optional<Vec3> best;
    // Tries twelve places on a circle of 16 around the foe, at the height of the player's feet. A
    // place farther than the best so far is skipped before any ray is cast for it. Where none
    // gives a view, the foe's own position is the goal.
    for (float turn = 0; turn < 360; turn += 30) {
        const Vec3 place = Vec3(target.x, feet.y, target.z) + fromAngles({0, turn, 0}) * worldForward * standOff;
        if (best && glm::distance(place, feet) > glm::distance(*best, feet)) continue;
        if (foe.exposedFrom(place + worldUp * eyeHeight)) best = place;
    }
    return best.value_or(target);
}

// The selected mission and level must name one of stagePlans().
const StagePlan& currentPlan() {
    return *std::ranges::find_if(stagePlans(), [](const StagePlan& plan) {
        return plan.mission == hub().SelectedMission && plan.number == hub().SelectedLevel;
    });
}

} // namespace

Player::Player(std::uint64_t seed, Conduct conduct) : conduct_(conduct), chance_(seed), wayfinder_(seed) {}

// The commit comes last and on every path, so keys held in a fight are let go once a panel takes
// over. firing_ is cleared first, so it speaks for this frame alone.
void Player::act() {
    firing_ = false;
    const auto battle = hub().gameSceneController;
    if (!battle || !battle->isRunning() || !input().pointerCaptured() || !Camera::main())
        answerPanels();
    else if (conduct_ == Conduct::idles)
        standIdle(*battle);
    else
        fight(*battle);
    hands_.commit();
}

void Player::answerPanels() {
    if (realTime() < nextClick_) return;
    // Set even when nothing gets clicked, so the next look comes 0.6 s later either way.
    nextClick_ = realTime() + readingSeconds;
    hands_.clickAny({"Skip", "Briefing/Start", "Lesson/Next", "Lesson/Fight", "Give up", "OK", "Cancel"});
}

void Player::standIdle(const GameSceneController& battle) {
    if (!battle.canAlert) hands_.tap("Fire1");
}

void Player::fight(const GameSceneController& battle) {
    // Read anew in each frame, because the player can change rigs during a battle.
    rig_ = hub().refAllController->getCurrentControllerId();
    body_ = activeRig();
    eyes_ = hub().refAllController->allControllersCameras.at(rig_)->get<Camera>();

    const auto foes = foesAround(body_->position());
    chooseQuarry(foes);
    if (quarry_) shoot();
    if (rig_ == rigId::walker) {
        tendWeapons(foes);
        moveOnFoot(foes);
    } else if (!quarry_) {
        searchFromMount(foes);
    }
    if (battle.PlayerHealth < lowHealth && hub().storeManager->GetMediPackCount() > 0) hands_.tap("MediPack");
}

// Stays with the quarry while it can be hit, and otherwise takes the nearest foe that can.
void Player::chooseQuarry(const std::vector<Foe>& foes) {
    const Vec3 eye = eyes_->object().position();
    const auto aimPointOn = [&](const Foe& foe) {
        const auto point = foe.exposedFrom(eye);
        return point && isWorthShooting(foe, *point) ? point : std::nullopt;
    };

    if (quarry_) {
        // A foe last hurt at 10 s is spared from just past 17 s until 4 s later. isWorthShooting
        // then refuses it at once, so this same call moves on to another.
        if (now() > quarry_->hurtAt + patienceSeconds && quarry_->foe.object)
            spared_[quarry_->foe.object->id()] = now() + sparedSeconds;
        const auto same = std::ranges::find(foes, quarry_->foe.object, &Foe::object);
        if (const auto point = same != foes.end() ? aimPointOn(*same) : std::nullopt) {
            // Has to come before the stored foe is replaced, since it compares the two snapshots
            // of health.
            if (same->health < quarry_->foe.health) quarry_->hurtAt = now();
            // Judged over several frames, as an eye would.
            quarry_->velocity = lerp(quarry_->velocity, (*point - quarry_->point) / GameRun::frame, 0.2f);
            quarry_->foe = *same;
            quarry_->point = *point;
            return;
        }
    }
    quarry_.reset();
    for (const Foe& foe : foes) {
        if (const auto point = aimPointOn(foe)) {
            quarry_ = {foe, *point, Vec3(), now(), now()};
            return;
        }
    }
}

bool Player::isWorthShooting(const Foe& foe, Vec3 point) const {
    if (const auto spared = spared_.find(foe.object->id()); spared != spared_.end() && now() < spared->second)
        return false;
    // The limits below hold only on foot; from any other rig, each foe that is not being spared
    // will do.
    if (rig_ != rigId::walker) return true;
    if (foe.kind == Foe::Kind::beast && !hurtsAnimals(findFirst<weaponselector>()->currentWeapon)) return false;
    return foe.kind != Foe::Kind::objective && glm::distance(point, body_->position()) < longestShotOnFoot;
}

void Player::shoot() {
    if (now() < quarry_->noticedAt + reactionSeconds) return;
    const Vec3 eye = eyes_->object().position();
    const float distance = glm::distance(eye, quarry_->point);
    // Ahead of a moving foe, by the lag of the hand and the flight of the shot.
    const float lead = GameRun::frame / aimHaste + (rig_ == rigId::walker ? 0 : distance / launcherBulletSpeed);
    // This is the error before the turn of this frame. Correcting 0.4 of it a frame, the hand
    // trails a steadily moving foe by 2.5 frames of its motion, which the lead makes up for.
    const float error = turnToward(quarry_->point + quarry_->velocity * lead - eye, aimHaste);

    const float halfWidth =
        quarry_->foe.kind == Foe::Kind::soldier || quarry_->foe.kind == Foe::Kind::beast ? 0.4f : 1.5f;
    const float lag = glm::length(quarry_->velocity) * GameRun::frame / aimHaste;
    // The margin is the half width seen as an angle, plus the tremor. A soldier standing 20 away
    // gives 0.4 / 20 = 0.02 rad, about 1.15 degrees, so it fires when less than about 1.7 off.
    firing_ = error < glm::degrees((halfWidth + lag) / distance) + tremorDegrees;
    // A bow shoots only when it is let go.
    constexpr int framesPerPull = 45;
    if (firing_ && frameCount() % framesPerPull != 0) hands_.hold("Fire1");

    const bool hasRockets = rig_ == rigId::tank || body_->get<WeaponController>()->initialMissileCount > 0;
    if (firing_ && rig_ != rigId::walker && hasRockets && quarry_->foe.kind == Foe::Kind::machine) hands_.tap("Rocket");
}

// When 10 degrees off, a haste of 0.4 asks the hands for 4 and a little tremor, and the result is
// 10.
float Player::turnToward(Vec3 direction, float haste) {
    const Vec2 error = turnBetween(eyes_->object().forward(), direction);
    hands_.turn((error + tremor() * tremorDegrees) * haste);
    return glm::length(error);
}

void Player::moveOnFoot(const std::vector<Foe>& foes) {
    const Vec3 feet = body_->position();
    // With a quarry the view belongs to shoot, so this only moves: to a gun close by, or else
    // nearer until the foe is within 24.
    if (quarry_) {
        if (const auto gun = gunLyingNear(feet))
            wayfinder_.walk(*body_, *gun, hands_);
        else if (glm::distance(feet, quarry_->point) > comfortableRange)
            wayfinder_.walk(*body_, quarry_->point, hands_);
        return;
    }
    const auto goal = errand(foes);
    if (!goal) return;
    const Vec3 heading = wayfinder_.walk(*body_, *goal, hands_);
    turnToward(heading, 0.2f);
    if (glm::distance(feet, *goal) > 2 * comfortableRange) hands_.hold("Fire2");
}

std::optional<Vec3> Player::errand(const std::vector<Foe>& foes) const {
    const Vec3 feet = body_->position();
    if (const auto gun = gunLyingNear(feet)) return gun;

    // A gun that the stage offers is the way to fight what is too far, too high or too tough for a rifle.
    if (std::ranges::none_of(foes, [](const Foe& foe) { return foe.kind == Foe::Kind::soldier; }) && !foes.empty())
        for (const ZonePlan& zone : currentPlan().zones)
            if (zone.rig) return Vec3(zone.at.x, feet.y, zone.at.z);

    // With no foes left there is no errand, and the player stands still.
    return foes.empty() ? std::nullopt : std::optional(placeToAttack(foes.front(), feet));
}

void Player::tendWeapons(const std::vector<Foe>& foes) {
    const auto inventory = findFirst<weaponselector>();
    if (!inventory) return;
    // Anything is better than the pistol, and the pistol is better than nothing.
    bool hasBetter = false, canHunt = false;
    // Starts at 1 because gun 0 is the pistol.
    for (int gunId = 1; gunId < std::ssize(inventory->Weapons); ++gunId) {
        if (roundsFor(*inventory, gunId) == 0) continue;
        hasBetter = true;
        canHunt |= hurtsAnimals(gunId);
    }
    const bool mustHunt = canHunt && std::ranges::count(foes, Foe::Kind::beast, &Foe::kind) > 0;

    const bool loaded = roundsFor(*inventory, inventory->currentWeapon) > 0;
    // One need at a time, the most pressing first. CycleWeapons is tapped over several frames,
    // until a gun comes up that has rounds and suits the foes.
    if (!hasBetter && roundsFor(*inventory, 0) == 0)
        hands_.tap("BuyAmmo");
    else if (!loaded || (inventory->currentWeapon == 0 && hasBetter) ||
             (mustHunt && !hurtsAnimals(inventory->currentWeapon)))
        hands_.tap("CycleWeapons");
    else if (inventory->currentammo == 0)
        hands_.hold("Reload");
}

void Player::searchFromMount(const std::vector<Foe>& foes) {
    if (foes.empty()) return;
    turnToward(foes.front().object->position() + worldUp - eyes_->object().position(), 0.15f);

    constexpr float secondsPerCover = 6;
    // Only this rig shifts sideways: at most once in 6 s, left or right with equal odds.
    if (rig_ != rigId::body || now() < nextShift_) return;
    nextShift_ = now() + secondsPerCover;
    hands_.tap(chance_.fraction() < 0.5f ? "Left" : "Right");
}

} // namespace redoubt
