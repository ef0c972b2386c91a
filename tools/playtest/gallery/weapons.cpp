/*
 * Shows the weapons in a bare scene that holds little but a floor, the services and the rigs.
 * Every exhibit begins with arm, which builds that scene, hides the display and puts one weapon in
 * the walker's hands. The exhibits then feed named buttons and axes, and time their pictures by
 * the weapon's own state where it has any, such as its ammunition or its reload. The wing makes
 * one exhibit for each entry of the gun list and adds three that are tied to a certain gun.
 */
#include "battle/stage/stage_layout.h"
#include "content/hud/hud.h"
#include "content/projectiles/projectiles.h"
#include "content/rigs/rigs.h"
#include "content/services.h"
#include "content/weapons/gun_list.h"
#include "content/weapons/pickups.h"
#include "interface/hud/ui_controller.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery/gallery.h"
#include "weapons/guns/flamethrower.h"
#include "weapons/inventory/scope.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

/// Switches on everything above that object, and switches off everything beside it and them.
void isolate(SceneObject& kept) {
    // An object without a parent ends the climb. The levels are then handled from the top down,
    // and at each one the siblings are switched off.
    if (!kept.parent()) return;
    isolate(*kept.parent());
    kept.parent()->setActive(true);
    for (const auto& sibling : kept.parent()->children())
        if (&*sibling != &kept) sibling->setActive(false);
}

/// Stands the walker on open ground with that weapon drawn, and nothing of the display but the scope's picture.
HeldWeapon& arm(Studio& studio, int gunId) {
    Ref<SceneObject> walker;
    studio.openScene([&](Scene& scene) {
        addServices(scene);
        scene.create("Pool").add<ObjectPool>().Entries = projectiles::poolEntries();
        // The box is 1 high and centred at -0.5, so its upper face lies at height 0.
        scene.create("Floor").add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
        Hud hud = buildHud(scene);
        hud.controller->setEnabled(false);
        walker = buildRigs(scene, hud).objects[rigId::walker];
    });
    for (const Ref<Canvas>& canvas : findAll<Canvas>()) canvas->object().setActive(false);
    studio.addGround();

    weaponselector& inventory = *walker->get<weaponselector>();
    // Has to come after the canvases are switched off, since it switches on again those that hold
    // the scope's picture.
    if (inventory.Weapons[gunId]->get<SniperZoomController>()) isolate(*inventory.SniperAim);
    inventory.AddWeapon(gunId);
    studio.runFor(2.5f);
    return *inventory.Weapons[gunId]->get<HeldWeapon>();
}

// No step follows the release, so the caller must run on before anything that comes of it can be
// seen.
void holdFor(Studio& studio, std::string_view button, int frames) {
    input().feedButton(button, true);
    studio.step(frames);
    input().feedButton(button, false);
}

/// At rest, aimed, firing, and three moments of what follows: a reload, for a weapon that has one.
void showWeapon(Studio& studio, int gunId) {
    HeldWeapon& weapon = arm(studio, gunId);
    // Null for a weapon that has no ammunition to count.
    const auto loaded = weapon.object().get<LoadedWeapon>();
    studio.resize(640, 360);
    studio.snap();

    const auto inventory = findFirst<weaponselector>();
    inventory->ZoomPressed();
    input().feedButton("Aim", true);
    studio.runFor(1.2f);
    studio.snap();
    input().feedButton("Aim", false);
    if (weapon.object().name() != "bow") inventory->ZoomPressed();
    studio.runFor(1.2f);

    input().feedButton("Fire1", true);
    // Read before the next step, so that the first shot is sure to show as a drop below it.
    const int clip = loaded ? loaded->currentammo : 0;
    // A gun is pictured as its first round leaves the clip, however long it takes to fire; other
    // weapons get nine frames. This relies on every Gun being a LoadedWeapon too.
    if (weapon.object().get<Gun>())
        studio.runUntil([&] { return loaded->currentammo < clip; });
    else
        studio.step(9);
    if (weapon.object().get<flamethrower>()) studio.runFor(0.8f);
    studio.snap();
    // Fire is still held here. Without ammunition the three moments are one strip; with it they
    // are a strip of two and then the reload.
    if (!weapon.object().get<Gun>()) {
        studio.snapStrip(loaded ? 2 : 3, 0.25f);
        if (!loaded) return;
        studio.runUntil([&] { return loaded->isreloading; });
        studio.runFor(0.25f);
        return studio.snap();
    }

    input().feedButton("Fire1", false);
    // An emptied clip brings on the reload without firing off the rest.
    loaded->currentammo = 0;
    studio.runUntil([&] { return loaded->isreloading; });
    const float length = std::max(weapon.object().get<Gun>()->reloadAnim.length(), 0.9f);
    // The shares are waits between pictures, not points in time, so the pictures fall at 20, 62
    // and 76 percent of the length. For the shortest length, 0.9 seconds, that is at about 0.18,
    // 0.56 and 0.68.
    for (const float share : {0.2f, 0.42f, 0.14f}) {
        studio.runFor(share * length);
        studio.snap();
    }
}

void showInterludes(Studio& studio) {
    arm(studio, *gunIdOf("rifle"));
    studio.resize(480, 270);
    holdFor(studio, "ThrowGrenade", 4);
    studio.snapStrip(6, 0.11f);
    studio.runFor(1);
    holdFor(studio, "Melee", 4);
    studio.snapStrip(4, 0.07f);
    studio.runFor(1);
    // The axis and the button stay held to the end, so the strip shows the walker in the midst of
    // the movement.
    input().feedAxis("Vertical", 1);
    input().feedButton("Fire2", true);
    studio.runFor(1);
    studio.snapStrip(2, 0.2f);
}

/// A burst at full size, with its cases and smoke.
void showBurst(Studio& studio) {
    arm(studio, *gunIdOf("rifle"));
    // Returns straight after the last frame of fire, while the cases and smoke are still about.
    holdFor(studio, "Fire1", 22);
}

void showPickups(Studio& studio) {
    // Comes first because it opens the scene in which the pickups are then placed.
    arm(studio, *gunIdOf("pistol"));
    instantiate(gunPickup({*gunIdOf("shotgun")}), {-2.4f, 0, 5});
    instantiate(ammoPickup(), {0, 0, 5});
    instantiate(grenadePickup(), {1.3f, 0, 8});
    studio.runFor(1);
}

const GalleryWing wing([](Exhibits& exhibits) {
    // The id is both a place in the gun list and a place in the inventory's Weapons, so the two
    // must keep the same order.
    for (int id = 0; id < std::ssize(gunList().weapons); ++id)
        exhibits["weapons/" + gunList().weapons[id].key] = [id](Studio& studio) { showWeapon(studio, id); };
    exhibits["weapons/interludes"] = showInterludes;
    exhibits["weapons/burst"] = showBurst;
    exhibits["weapons/pickups"] = showPickups;
});

} // namespace
} // namespace redoubt
