/*
 * Tracks which weapons are owned and brings one out at a time. Every change of weapon goes through
 * switchTo, which starts a routine that retracts the old weapon, waits, and lets bringOut activate
 * the new one if it is still the current choice. A gun's reserve starts in its specs and counts in
 * WeaponsAmmo once the gun has handed it in, so code that adds ammunition must first ask which of
 * the two holds it. Each frame updates the display, then reads switching input, then reacts to a
 * change of hideweapons.
 */
#include "weapons/inventory/weapon_selector.h"

#include <algorithm>

#include "battle/stage/stage_layout.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/scope.h"

namespace redoubt {
namespace {

constexpr float switchSeconds = 0.5f, hideSeconds = 0.15f, scopeDelay = 0.13f;
constexpr float degreesOfZoomSlider = 20;

} // namespace

void weaponselector::onAlive() {
    for (const Ref<SceneObject>& weapon : Weapons) weapon->setActive(false);
    HaveWeapons.assign(Weapons.size(), false);
    // Weapon 0 is owned from the start, so Weapons must not be empty.
    HaveWeapons.at(0) = true;
    WeaponsAmmo.resize(Weapons.size());
}

void weaponselector::onMessage(const Message& message) {
    message.answer("addAmmosJS", *this, &weaponselector::AddWeaponAmmos);
}

Ref<FPSCommonWeaponSpecs> weaponselector::specsOf(int gunId) const {
    const auto specs = Weapons.at(gunId)->get<FPSCommonWeaponSpecs>();
    return specs && specs->takesSettings() ? specs : nullptr;
}

void weaponselector::SetDefaultGuns(const std::vector<GunItem>& guns) {
    // An empty list leaves the guns already held untouched.
    if (guns.empty()) return;
    unlockedGunsIds.clear();
    for (const GunItem& gun : guns) {
        unlockedGunsIds.push_back(gun.gunId);
        if (const auto specs = specsOf(gun.gunId)) {
            // The gun starts with a full clip.
            specs->currentammo = specs->clipSize = gun.clipSize;
            specs->ammo = gun.totalAmmos;
        }
    }
    drawFirstUnlocked();
}

void weaponselector::setUnlockedGuns() {
    const WeaponManagerStore& store = *hub().weaponManager;
    unlockedGunsIds.clear();
    // Runs from the highest id down, and the front of the list is drawn: with 0, 2 and 5 unlocked
    // the list is 5, 2, 0 and gun 5 comes out.
    for (int id = static_cast<int>(store.gunModels.size()) - 1; id >= 0; --id) {
        if (!store.GetIsGunUnlocked(id)) continue;
        unlockedGunsIds.push_back(id);
        if (const auto specs = specsOf(id)) specs->takeUpgrades(store.gunModels[id]);
    }
    if (!unlockedGunsIds.empty()) drawFirstUnlocked();
}

// Needs at least one id in unlockedGunsIds, which both callers check.
void weaponselector::drawFirstUnlocked() {
    setHaveWeapons();
    currentWeapon = unlockedGunsIds.front();
    switchTo(currentWeapon);
}

void weaponselector::setHaveWeapons() {
    HaveWeapons.assign(Weapons.size(), false);
    for (const int id : unlockedGunsIds) HaveWeapons.at(id) = true;
}

/// Whether the gun is new.
bool weaponselector::own(int gunId) {
    HaveWeapons.at(gunId) = true;
    // Newness is judged by this list and not by HaveWeapons, which TriggerWeapon can set on its
    // own.
    if (std::ranges::find(unlockedGunsIds, gunId) != unlockedGunsIds.end()) return false;
    unlockedGunsIds.push_back(gunId);
    return true;
}

void weaponselector::AddWeapon(int gunId) {
    own(gunId);
    switchTo(gunId);
}

void weaponselector::AddWeaponWithAmmos(int gunId, int bullets, int clipSize) {
    const bool isNew = own(gunId);
    if (const auto specs = specsOf(gunId)) {
        // A larger clip also comes full: from 5 to 8, both figures become 8. An owned gun with an
        // equal or larger clip keeps its rounds.
        if (isNew || specs->clipSize < clipSize) specs->currentammo = specs->clipSize = clipSize;
        // Before the reserve is handed in, the rounds go to the specs. Picking up 20 when they
        // hold 30 gives 50 for an owned gun, but 20 for a new one.
        if (specs->hasHandedInReserve())
            PickAmmo(gunId, bullets);
        else
            specs->ammo = bullets + (isNew ? 0 : specs->ammo);
    }
    switchTo(gunId);
}

bool weaponselector::knowsCurrentReserve() const {
    const auto specs = specsOf(currentWeapon);
    // A weapon without specs has nothing to hand in, so its figure counts as known.
    return !specs || specs->hasHandedInReserve();
}

void weaponselector::PickAmmo(int gunId, int amount) {
    const auto weapon = Weapons.at(gunId)->get<LoadedWeapon>();
    if (!weapon) return;
    WeaponsAmmo[gunId] += amount;
    // Sends the new total, not the amount added: 8 rounds on top of 30 send 38.
    if (gunId == currentWeapon) Weapons[gunId]->sendDown("pickAmmo", WeaponsAmmo[gunId]);
}

void weaponselector::onFrame() {
    if (!firstFired && (isControlActive("Fire1") || input().buttonHeld("ThrowGrenade"))) {
        firstFired = true;
        alertBattle();
    }
    showFigures();
    switchOnRequest();
    // The exchange yields last frame's value, so a routine starts only on the frame of a change.
    if (std::exchange(oldhideweapons, hideweapons) != hideweapons)
        start(hideweapons ? hidecurrentWeapon(currentWeapon) : unhidecurrentWeapon(currentWeapon));
}

void weaponselector::showFigures() {
    const std::pair figures{currentammo, currentReserve()};
    // The order of the tests matters: shownFigures_ stays as it was while the reserve is unknown,
    // so the figures are still written once it is known.
    if (knowsCurrentReserve() && std::exchange(shownFigures_, figures) != figures)
        ammotext->setText(figures.second == noFigure ? "" : format("{} / {}", figures.first, figures.second));
    grenadetext->setText(grenade);
}

void weaponselector::switchOnRequest() {
    if (now() <= nextselect || !canswitch) return;
    const float axis = input().axis("CycleWeapons");
    // While weapons are hidden, only a positive axis still switches.
    const bool forward = axis > 0 || (input().buttonPressed("CycleWeapons") && !hideweapons);
    if (!forward && (axis >= 0 || hideweapons)) return;

    // The wait restarts even when no other weapon is owned.
    nextselect = now() + selectInterval;
    const int gunId = nextOwned(forward ? 1 : -1);
    if (gunId == currentWeapon) return;
    playSwithSound();
    switchTo(gunId);
}

int weaponselector::nextOwned(int direction) const {
    const int count = static_cast<int>(Weapons.size());
    for (int step = 1; step < count; ++step)
        if (const int id = (currentWeapon + count + direction * step) % count; HaveWeapons[id]) return id;
    return currentWeapon;
}

void weaponselector::switchTo(int gunId) {
    previousWeapon = std::exchange(currentWeapon, gunId);
    start(selectWeapon(gunId));
}

Routine weaponselector::selectWeapon(int gunId) {
    Weapons.at(previousWeapon)->sendDown("doRetract");
    co_await seconds(switchSeconds);
    bringOut(gunId);
}

Routine weaponselector::hidecurrentWeapon(int gunId) {
    Weapons.at(gunId)->sendDown("doRetract");
    co_await seconds(hideSeconds);
    Weapons[gunId]->setActive(false);
    lowerScope();
}

Routine weaponselector::unhidecurrentWeapon(int gunId) {
    co_await seconds(hideSeconds);
    bringOut(gunId);
}

void weaponselector::bringOut(int gunId) {
    // A later switch has overtaken this one.
    if (gunId != currentWeapon) return;
    for (const Ref<SceneObject>& weapon : Weapons) weapon->setActive(false);
    // On a ladder the choice is made, and the gun comes out once the walker is off it. Until then the display shows
    // its clip, which it would otherwise write itself.
    if (hideweapons) {
        const auto weapon = Weapons.at(gunId)->get<LoadedWeapon>();
        currentammo = weapon ? weapon->currentammo : 0;
    } else {
        Weapons.at(gunId)->setActive(true);
        Weapons[gunId]->sendDown("doNormal");
    }
    lowerScope();
}

void weaponselector::playSwithSound() {
    myaudioSource->playOneShot(switchsound);
}

void weaponselector::ZoomPressed() {
    isZoomed = !isZoomed;
    SceneObject& weapon = *Weapons.at(currentWeapon);
    weapon.sendDown("ZoomPressed");

    const auto scope = weapon.get<SniperZoomController>();
    if (!scope) return;
    scope->ShowAim(isZoomed);
    showAIM(!isZoomed);
    if (isZoomed)
        callAfter(scopeDelay, "ShowSniperAim", &weaponselector::ShowSniperAim);
    else if (SniperAim)
        SniperAim->setActive(false);
}

void weaponselector::ShowSniperAim() {
    // The zoom may have ended during the delay.
    if (isZoomed && SniperAim) SniperAim->setActive(true);
}

void weaponselector::lowerScope() {
    // Cleared before the slider is reset, so that OnValueChanged ignores the reset.
    isZoomed = false;
    if (SniperAim) SniperAim->setActive(false);
    if (zoomSlider) zoomSlider->setValue(0);
}

void weaponselector::OnValueChanged() {
    const auto scope = Weapons.at(currentWeapon)->get<SniperZoomController>();
    // A slider at 0.5 asks for 10 degrees.
    if (isZoomed && scope) scope->SetZoomVal(zoomSlider->value() * degreesOfZoomSlider);
}

} // namespace redoubt
