/*
 * Builds the controls that lie over a battle: a panel for each rig and, beside them, the status
 * and item buttons that the rigs share. addControlPanels runs it all; the panels start hidden and
 * are listed in allControllersUI in the order in which they are made, so that order is their
 * numbering. A control either holds a named button that other code reads, or sends signals that
 * are connected here. Each panel brings the shared objects in and out with itself.
 */
#include <algorithm>

#include "battle/player/surroundings.h"
#include "content/hud/panels.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "interface/hud/control_panel.h"
#include "interface/hud/ui_controller.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/ui/touch_controls.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

using namespace theme;

/// Where a control lies: large and under a thumb for touch, small and in a row along the bottom for keys.
struct Spot {
    Placement touch;
    Placement keys;
};

/// `slot` counts leftwards along the row, whose right end is `rowEnd` from the edge of the screen.
Spot underRightThumb(Vec2 centre, float size, int slot, float rowEnd) {
    // Key layout, counted from the right: with rowEnd 256, slot 1 is centred 256 + 22 + 56 = 334
    // from the edge. Buttons of 44 on a pitch of 56 leave gaps of 12.
    constexpr float keySize = 44, keyPitch = 56;
    return {centredAt(anchor::bottomRight, centre, Vec2(size)),
            centredAt(anchor::bottomRight, {-rowEnd - keySize / 2 - slot * keyPitch, 58}, Vec2(keySize))};
}

Spot fixedAt(Vec2 point, Vec2 centre, float size) {
    const Placement place = centredAt(point, centre, Vec2(size));
    return {place, place};
}

/// Shows other objects for as long as its own is shown.
class Companions final : public Component {
public:
    explicit Companions(std::vector<Ref<SceneObject>> objects) : objects_(std::move(objects)) {}

private:
    void onActivate() override { show(true); }
    // Several panels share the same companions, so the old panel has to go before the new one
    // comes; the other way round, its going would hide what the new one has just shown.
    void onDeactivate() override { show(false); }
    void show(bool shown) {
        for (const auto& object : objects_) {
            if (object) object->setActive(shown);
        }
    }

    std::vector<Ref<SceneObject>> objects_;
};

/// Keeps a control off the screen while pressing it would do nothing.
class ShownWhen final : public Component {
public:
    ShownWhen(SceneObject& control, std::function<bool()> isOfUse) : control_(control), isOfUse_(std::move(isOfUse)) {
        // Hidden until the first frame has asked, so it does not flash up when it is of no use.
        control.setActive(false);
    }

private:
    // The component sits on the panel around the control and not on the control itself, so hiding
    // the control does not stop the asking.
    void onFrame() override { control_->setActive(isOfUse_()); }

    Ref<SceneObject> control_;
    std::function<bool()> isOfUse_;
};

void showKeyOf(std::string_view control, SceneObject& parent, Vec2 point = anchor::bottom, Vec2 offset = {0, -7}) {
    // A control without a key gets no cap.
    if (const auto key = input().keyFor(control)) keyCap(parent, *key, point, offset);
}

// Makes a control of something already drawn, be it a round disc or the weapon plate, and leaves
// it to the caller what the button does.
Button& makeControl(SceneObject& object, std::string name, const Spot& spot) {
    object.setName(std::move(name));
    object.add<DevicePlacement>(spot.touch, spot.keys);
    object.add<OpacityGroup>();
    Button& button = object.add<Button>();
    button.pressedShade = faded(amber, 0.85f);
    return button;
}

Button& roundButton(SceneObject& parent, std::string name, std::string_view iconName, const Spot& spot,
                    std::string_view control) {
    SceneObject& disc = image(parent, "ui/disc", spot.keys, glass).object();
    image(disc, "ui/ring", inset(), faded(white, 0.55f));
    icon(disc, iconName, {Vec2(0.21f), Vec2(0.79f)});
    showKeyOf(control, disc);
    return makeControl(disc, std::move(name), spot);
}

/// Holds a named button for the walker and its weapons to read.
SceneObject& heldControl(SceneObject& parent, std::string control, std::string_view iconName, const Spot& spot) {
    SceneObject& object = roundButton(parent, control, iconName, spot, control).object();
    // Last, because the name is moved away here; the round button has taken its copies by now.
    object.add<TouchButton>(std::move(control));
    return object;
}

/// Acts through its signals, whether a finger or the key of `control` presses it.
Button& commandControl(SceneObject& parent, std::string control, std::string_view iconName, const Spot& spot) {
    Button& button = roundButton(parent, control, iconName, spot, control);
    button.control = std::move(control);
    button.object().add<TouchControl>();
    return button;
}

Text& addCounter(SceneObject& control) {
    // At 0.88 of the width and height, which is over the upper right rim of the disc.
    SceneObject& badge = image(control, "ui/disc", centredAt(Vec2(0.88f), {}, {22, 22}), amber).object();
    return heading(badge, "0", inset(2), 15, Align::centre, ink);
}

SceneObject& addRigPanel(SceneObject& parent, std::string name, UIController& display) {
    SceneObject& panel = hidden(addWidget(parent, std::move(name)));
    display.allControllersUI.push_back(panel);
    // Made first in the panel, so that the controls added later lie above it and get their presses
    // before it does.
    DragArea& look = addWidget(panel, "Look").add<DragArea>();
    look.capturesMouse = true;
    look.pressed.connect(display, &UIController::DragDown);
    look.released.connect(display, &UIController::DragUp);
    return panel;
}

// Held by two buttons, the tank's own rocket and the one the other launcher rigs share; the tank's
// panel does not bring in the second, so they do not meet.
const Spot rocketSpot = underRightThumb({-280, 110}, 84, 1, margin);

/// What every rig that shoots launchers has: an aim mark and a trigger.
SceneObject& addLauncherPanel(SceneObject& parent, std::string name, Hud& hud) {
    UIController& display = *hud.controller;
    // Read before addRigPanel adds to the list, so it is the index of the new panel: with the list
    // empty at the start, 0 for the body and 3 for the tank. aimMarks needs a place for it
    // beforehand, as `at` does not make one.
    const size_t rig = display.allControllersUI.size();
    SceneObject& panel = addRigPanel(parent, std::move(name), display);
    Image& mark = image(panel, "hud/reticle", centred({84, 84}));
    mark.object().add<AimAlert>().aim = mark;
    hud.aimMarks.at(rig) = mark.object();

    Button& fire = commandControl(panel, "Fire1", "fire", underRightThumb({-140, 160}, 128, 0, margin));
    fire.pressed.connect(display, &UIController::ButtonClicks, "FireDown");
    fire.released.connect(display, &UIController::ButtonClicks, "FireUp");
    return panel;
}

void addBodyControls(SceneObject& panel, Hud& hud) {
    UIController& display = *hud.controller;
    Button& grenade = commandControl(panel, "ThrowGrenade", "grenade", underRightThumb({-250, 250}, 76, 2, margin));
    grenade.clicked.connect(display, &UIController::ButtonClicks, "GernadeFired");
    display.gernadesCount = addCounter(grenade.object());
    commandControl(panel, "CycleWeapons", "swap", underRightThumb({-120, 300}, 76, 3, margin))
        .clicked.connect(display, &UIController::ButtonClicks, "GunChange");

    const auto underLeftThumb = [](Vec2 centre, int slot) {
        // On keys, the slots lie at 46, 102 and 158 from the left: crouch, then the two arrows.
        return Spot{centredAt(anchor::bottomLeft, centre, Vec2(84)),
                    centredAt(anchor::bottomLeft, {46 + 56 * slot, 58}, Vec2(44))};
    };
    auto& movement = panel.add<PlayerSpecificUIControls>();
    // Made before the arrows, so it lies behind them. It spans both, which reach from 48 to 252
    // across and from 54 to 138 up, and takes what lands between them.
    movement.blocker =
        addWidget(panel, "Beside the arrows", at(anchor::bottomLeft, {}, {290, 170})).add<Blocker>().object();
    movement.joystick = addWidget(panel, "Arrows");
    commandControl(*movement.joystick, "Left", "back", underLeftThumb({90, 96}, 1))
        .clicked.connect(display, &UIController::MovementTapped, "Left");
    commandControl(*movement.joystick, "Right", "forward", underLeftThumb({210, 96}, 2))
        .clicked.connect(display, &UIController::MovementTapped, "Right");
    hud.moveHint = plate(*movement.joystick, {}, glass).object();
    caption(*hud.moveHint, "Change cover", inset(10, 0, 10, 0), Align::centre).color = white;
    hud.moveHint->add<DevicePlacement>(at(anchor::bottomLeft, {70, 16}, {160, 28}),
                                       at(anchor::bottomLeft, {192, 44}, {160, 28}));

    Button& crouch = commandControl(panel, "Crouch", "down", underLeftThumb({150, 206}, 0));
    crouch.clicked.connect(display, &UIController::crouchTapped);
    // Goes by the name "Icon" of the picture that roundButton drew on the disc.
    hud.crouchIcon = crouch.object().findChild("Icon");
}

SceneObject& addStick(SceneObject& parent) {
    SceneObject& area = addWidget(parent, "Stick");
    area.add<DevicePlacement>(centredAt(anchor::bottomLeft, {160, 150}, {280, 270}),
                              at(anchor::bottomLeft, {margin, 16}, {140, 66}));
    area.add<OpacityGroup>();
    area.add<DragArea>();
    auto& stick = area.add<TouchStick>("Horizontal", "Vertical");
    // The same button as the run key shown below, so pushing the stick to its rim is how a thumb
    // runs.
    stick.rimButton = "Fire2";

    SceneObject& base = image(area, "ui/disc", centred({170, 170}), faded(ink, 0.35f)).object();
    base.add<OpacityGroup>();
    // The disc and knob show for touch only and the run mark for keys only; the area itself stays
    // for both.
    base.add<DeviceHint>(DeviceHint::Device::touch);
    image(base, "ui/ring", inset(), faded(white, 0.5f));
    stick.knob = image(base, "ui/disc", centred({76, 76}), faded(white, 0.75f)).widget();
    icon(stick.knob->object(), "move", inset(18), ink);

    for (const auto& [key, offset] :
         {std::pair<Key, Vec2>{Key::W, {39, 41}}, {Key::A, {15, 17}}, {Key::S, {39, 17}}, {Key::D, {63, 17}}}) {
        keyCap(area, key, anchor::bottomLeft, offset);
    }
    SceneObject& run = image(area, "ui/disc", centredAt(anchor::bottomLeft, {114, 48}, {32, 32}), glass).object();
    icon(run, "run", inset(6));
    run.add<OpacityGroup>();
    run.add<DeviceHint>(DeviceHint::Device::keys);
    showKeyOf("Fire2", run, anchor::bottom, {0, -15});
    return area;
}

void addScope(SceneObject& panel, Hud& hud) {
    // The glass is as high as the reference screen, and black reaches from it past any edge.
    constexpr float glassSize = 720, beyond = 2000;
    SceneObject& scope = hidden(addWidget(panel, "Scope", centred(Vec2(glassSize))));
    image(scope, "hud/scope", inset());
    // Each side is 2000 thick and starts 2 inside the glass, so no seam shows: the left one runs
    // from -1998 to 2. The -2000 stretches left and right past top and bottom, which fills the
    // corners.
    for (const Placement& side : {alongLeft(beyond, 2 - beyond, -beyond), alongRight(beyond, 2 - beyond, -beyond),
                                  alongTop(beyond, 2 - beyond), alongBottom(beyond, 2 - beyond)}) {
        image(scope, "", side, rgb(0x04070a));
    }
    Slider& zoom = slider(card(scope, "Dial", centred({44, 260}, {-410, 0})), "Magnification", centred({44, 250}));
    zoom.lowerControl = "ZoomOut";
    zoom.raiseControl = "ZoomIn";
    showKeyOf(zoom.raiseControl, icon(zoom.object(), "plus", centredAt(anchor::top, {0, 16}, {20, 20})).object(),
              anchor::left, {-18, 0});
    showKeyOf(zoom.lowerControl, icon(zoom.object(), "minus", centredAt(anchor::bottom, {0, -16}, {20, 20})).object(),
              anchor::left, {-18, 0});
    hud.scope = scope;
    hud.zoomSlider = zoom;
}

/// The ammunition of the gun in hand. Pressing it draws the next gun.
SceneObject& addWeaponPlate(SceneObject& panel, Hud& hud) {
    const Vec2 size(216, 56);
    const Spot spot{at(anchor::bottom, {60, 20}, size), at(anchor::bottomRight, {-margin, 26}, size)};
    SceneObject& weapon = plate(panel, spot.keys, faded(ink, 0.85f)).object();
    icon(weapon, "ammo", at(anchor::left, {14, 0}, {26, 26}), amber);
    hud.ammoText = heading(weapon, "", inset(48, 0, 44, 0), 32);
    showKeyOf("CycleWeapons", icon(weapon, "swap", at(anchor::right, {-16, 0}, {20, 20}), muted).object(),
              anchor::bottom, {0, -15});
    makeControl(weapon, "CycleWeapons", spot);
    weapon.add<TouchButton>("CycleWeapons");
    return weapon;
}

void addAmmunitionButtons(SceneObject& panel, UIController& display) {
    const Spot beside{centredAt(anchor::bottom, {214, 48}, Vec2(60)),
                      centredAt(anchor::bottomRight, {-50, 132}, Vec2(48))};
    Button& resupply = commandControl(panel, "BuyAmmo", "ammo", beside);
    addCounter(resupply.object()).setText("+");
    // refNewWeapon has to be set by now; addWalkerPanel sees to that before it calls this.
    resupply.clicked.connect(*display.refNewWeapon, &NewFPSWeaponsUIController::AddAmoos);
    // It is free, so only a player who has run out is offered it: no stage is left unwinnable.
    panel.add<ShownWhen>(resupply.object(), [weapons = display.refNewWeapon] { return weapons->isReserveSpent(); });

    Button& purchase = priceButton(panel, "Buy ammunition", "cash", 100, at(anchor::right, {-margin, 120}, {130, 48}));
    purchase.clicked.connect(display, &UIController::AddAmmos);
    display.AddBulletsBtn = hidden(purchase.object());
    // What `bar` returns is the fill; its parent is the whole bar, and that is what gets hidden
    // and kept.
    display.reloadingFiller = hidden(*bar(panel, centred({120, 8}, {0, -60})).object().parent());
}

SceneObject& addAutoFire(SceneObject& panel) {
    Button& button = commandControl(panel, "AutoFire", "auto_fire", fixedAt(anchor::topRight, {-114, -44}, 52));
    auto& handler = button.object().add<AutoFireUIHandler>();
    // Automatic first, manual second: the handler is given nothing but their places to tell them
    // apart.
    handler.sprites = {iconPicture("auto_fire"), iconPicture("manual_fire")};
    handler.image = button.object().findChild("Icon")->get<Image>();
    button.clicked.connect(handler, &AutoFireUIHandler::BtnPressed);
    return button.object();
}

// Look, pain flash, scope and crosshair come first, and so lie beneath the buttons: the black
// around the scope would otherwise cover them.
SceneObject& addWalkerPanel(SceneObject& parent, Hud& hud, TaughtControls& taught) {
    UIController& display = *hud.controller;
    SceneObject& panel = addRigPanel(parent, "Walker", display);
    taught.look = panel.findChild("Look");
    taught.look->add<TouchPad>("Mouse X", "Mouse Y");
    hud.painFlash = image(panel, "ui/vignette", inset(), faded(rgb(0xa00c0c), 0));
    addScope(panel, hud);
    hud.crosshair = image(panel, "hud/crosshair", centred({56, 56}));
    // Only falls lower the walker's own hit points, so beside the health bar they would mislead.
    hud.hitPointsText = heading(panel, "", at(anchor::topLeft, {310, -22}, {60, 32}), 24);
    hidden(hud.hitPointsText->object());

    display.refNewWeapon = panel.add<NewFPSWeaponsUIController>();
    // A holder around the stick, so that the weapon controller and the tutorial each have an
    // object of their own to switch.
    display.refNewWeapon->joystick = addWidget(panel, "Movement");
    taught.stick = addStick(*display.refNewWeapon->joystick);
    taught.weapon = addWeaponPlate(panel, hud);
    taught.autoFire = addAutoFire(panel);
    addAmmunitionButtons(panel, display);

    // Leaves the corner of the key layout to the weapon plate, which is 216 wide.
    constexpr float rowEnd = 256;
    taught.fire = heldControl(panel, "Fire1", "fire", underRightThumb({-170, 180}, 124, 0, rowEnd));
    Button& zoom = commandControl(panel, "Zoom", "target", underRightThumb({-296, 140}, 76, 1, rowEnd));
    // The selector is looked up at each press and not held, so it may come later than this panel,
    // but must be there by the time the button is pressed.
    zoom.pressed.connect([] { findFirst<weaponselector>()->ZoomPressed(); });
    taught.zoom = zoom.object();
    display.reloadingBtn = taught.reload =
        heldControl(panel, "Reload", "reload", underRightThumb({-280, 254}, 68, 2, rowEnd));
    taught.grenade = heldControl(panel, "ThrowGrenade", "grenade", underRightThumb({-184, 310}, 68, 3, rowEnd));
    hud.grenadeText = addCounter(*taught.grenade);
    heldControl(panel, "Melee", "knife", underRightThumb({-80, 290}, 68, 4, rowEnd));

    // Swaps sides with the device: under the right thumb for touch, but right of the stick for
    // keys. There 206 and 262 keep the row's pitch of 56.
    const auto besideStick = [](Vec2 centre, float x) {
        return Spot{centredAt(anchor::bottomRight, centre, Vec2(68)), centredAt(anchor::bottomLeft, {x, 58}, Vec2(44))};
    };
    heldControl(panel, "Jump", "jump", besideStick({-54, 130}, 206));
    heldControl(panel, "Crouch", "crouch", besideStick({-130, 54}, 262));
    panel.add<ShownWhen>(heldControl(panel, "Action", "door", fixedAt(anchor::centre, {130, -90}, 64)), [] {
        // Asked every frame: one door at hand is enough, and with no doors at all the button stays
        // away.
        return std::ranges::any_of(findAll<door1>(), [](const auto& door) { return door->isAtHand(); });
    });
    return panel;
}

void addItemButtons(SceneObject& parent, UIController& display, TaughtControls& taught) {
    const auto command = [&](std::string control, std::string_view iconName, const Spot& spot,
                             const char* name) -> SceneObject& {
        Button& button = commandControl(parent, std::move(control), iconName, spot);
        button.clicked.connect(display, &UIController::ButtonClicks, name);
        return button.object();
    };
    const auto slot = [](int index) { return fixedAt(anchor::topLeft, {52 + 70 * index, -116}, 56); };
    taught.mediPack = command("MediPack", "medical_pack", slot(0), "MediPackTapped");
    display.mediPackCount = addCounter(*taught.mediPack);
    taught.airStrike = command("AirStrike", "air_strike", slot(1), "AirStrike");
    display.airStrikeCountText = addCounter(*taught.airStrike);
    // The tutorial switches the button itself, so the stage switches a holder around it.
    SceneObject& holder = addWidget(parent, "Air support");
    // The holder only switches; the button keeps the place that slot(1) gave it.
    taught.airStrike->setParent(&holder, SceneObject::Keep::localPlace);
    // The stage's own air support counts, but the tutorial needs the button even without it.
    parent.add<ShownWhen>(holder, [] { return hub().airStrikeController || !Constants::isTutorialCompleted(); });
    display.playerArmourButton = hidden(command("Armour", "armour", slot(2), "ArmourPressed"));
    command("Pause", "pause", fixedAt(anchor::topRight, {-50, -44}, 52), "Pause");
}

} // namespace

void addControlPanels(SceneObject& parent, Hud& hud, TaughtControls& taught) {
    UIController& display = *hud.controller;
    // The order of these calls numbers the rigs in allControllersUI: body 0, mounted gun 1, door
    // gun 2, tank 3, walker 4.
    SceneObject& body = addLauncherPanel(parent, "Body", hud);
    addBodyControls(body, hud);
    SceneObject& mountedGun = addLauncherPanel(parent, "Mounted gun", hud);
    SceneObject& doorGun = addLauncherPanel(parent, "Door gun", hud);
    SceneObject& tank = addLauncherPanel(parent, "Tank", hud);
    commandControl(tank, "Rocket", "target", rocketSpot)
        .pressed.connect(display, &UIController::ButtonClicks, "RocketFiredMachine");
    SceneObject& walker = addWalkerPanel(parent, hud, taught);

    // Belongs to no panel, because three rigs share it; it starts hidden and comes with them as a
    // companion.
    Button& rocket = commandControl(parent, "Rocket", "missile", rocketSpot);
    rocket.clicked.connect(display, &UIController::RocketFiredFormLimited);
    display.limitedMissilesCountText = addCounter(hidden(rocket.object()));

    SceneObject& shared = hidden(addWidget(parent, "Status"));
    addStatus(shared, display, taught);
    addItemButtons(shared, display, taught);

    // Last, when the shared objects exist and the panels are still hidden. The tank has a rocket
    // of its own and the walker has none, so those two bring only the status.
    for (SceneObject* panel : {&body, &mountedGun, &doorGun})
        panel->add<Companions>(std::vector<Ref<SceneObject>>{shared, rocket.object()});
    for (SceneObject* panel : {&tank, &walker}) panel->add<Companions>(std::vector<Ref<SceneObject>>{shared});
}

} // namespace redoubt
