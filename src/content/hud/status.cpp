/*
 * Builds what the player reads during a fight: wounds, health and armour, stage progress, shot
 * badge, warnings and the message banner. The builders store their live widgets in the display,
 * through which the values are reached later, and what is shown only at times starts hidden. The
 * panels go on the display's canvas, while `addAirStrikeOverlay` hangs a canvas of its own on an
 * effect. Both warning signs come from `addWarning`.
 */
#include "content/hud/panels.h"
#include "interface/hud/screen_effects.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/message_banner.h"
#include "platform/core/format.h"
#include "platform/ui/canvas.h"

namespace redoubt {
namespace {

using namespace theme;

OpacityGroup& addOverlay(SceneObject& parent, std::string_view picture, Color tint = Color(1)) {
    // Inactive and fully transparent, so an effect has to activate it as well as raise its
    // opacity.
    return hidden(image(parent, picture, inset(), tint).object()).add<OpacityGroup>(0);
}

void addHealth(SceneObject& parent, UIController& display) {
    SceneObject& health = plate(parent, at(anchor::topLeft, {margin, -18}, {276, 40}), glass).object();
    icon(health, "health", at(anchor::left, {12, 0}, {22, 22}), green);
    display.playerHealthSlider = bar(health, inset(44, 12, 14, 12), green);
    display.playerArmourSlider = bar(health, at(anchor::bottomLeft, {44, -18}, {218, 12}), blue);
    // The shield hangs on the object around the slider, so that bar and icon appear together. Its
    // centre, 44 - 21 = 23, lines up with that of the health icon, 12 + 11.
    SceneObject& armour = hidden(*display.playerArmourSlider->object().parent());
    icon(image(armour, "ui/disc", centredAt(anchor::left, {-21, -1}, {22, 22}), glass).object(), "shield", inset(4),
         blue);
}

SceneObject& addProgress(SceneObject& parent, UIController& display) {
    SceneObject& strip = plate(parent, at(anchor::top, {0, -18}, {400, 48}), glass).object();
    caption(strip, "Stage", at(anchor::left, {10, 4}, {62, 24}), Align::right);
    display.lvlNumb = heading(strip, "", at(anchor::left, {74, 4}, {50, 24}), 20, Align::left);

    icon(strip, "skull", centred({22, 22}, {-46, 4}), amber);
    // Count and total are two texts, so each can change alone. The count ends 4 right of the
    // centre and grows to the left, the total starts at 10 and grows to the right, so the gap of 6
    // does not depend on the number of digits.
    display.levelProgressCount = heading(strip, "0", centred({36, 32}, {-14, 4}), 28, Align::right, amber);
    display.LevelProgressTotalCount = heading(strip, "", centred({56, 26}, {38, 2}), 20, Align::left);

    icon(strip, "clock", at(anchor::right, {-88, 4}, {18, 18}), muted);
    display.gameTime = heading(strip, "00 : 00", at(anchor::right, {-10, 4}, {72, 26}), 20, Align::left);
    display.missionStats = bar(strip, alongBottom(8, 3, 12));
    return strip;
}

void addShotBadge(SceneObject& parent, UIController& display) {
    SceneObject& badge = hidden(addWidget(parent, "Shot badge", centred({520, 36}, {0, -128})));
    auto& pop = badge.add<ScaleTween>();
    pop.from = 1.5f;
    pop.seconds = 0.15f;
    pop.ease = Ease::outQuad;
    badge.add<EnemyBadgeScaler>();
    image(badge, "ui/fade_sides", inset(60, 3, 60, 3), faded(ink, 0.55f));
    display.shotTextBadge =
        heading(badge, "", inset(100, 0, 100, 0), 20, Align::centre, amber).object().add<OpacityGroup>();
    display.enemyBadge =
        icon(badge, "skull", centredAt(anchor::top, {0, 12}, {24, 24}), white).object().add<OpacityGroup>();
}

/// A blinking line of red with a warning sign.
SceneObject& addWarning(SceneObject& parent, std::string words, float depth) {
    SceneObject& sign =
        image(parent, "ui/fade_sides", centredAt(anchor::top, {0, -depth}, {460, 40}), faded(rgb(0x9c1a12), 0.85f))
            .object();
    // Holds the icons alone; the words go on the sign itself and stay steady.
    SceneObject& blinking = addWidget(sign, "Warning");
    blinking.add<OpacityGroup>();
    blinking.add<TextAlphaChanger>().speed = 3;
    for (const float x : {-135.f, 135.f}) icon(blinking, "warning", centred({24, 24}, {x, 0}), amber);
    heading(sign, std::move(words), centred({230, 32}), 24);
    return sign;
}

/// How far down from the top a warning stands: below the message banner (93 to 157 units down) and the notices that
/// drop in under it (to 228).
constexpr float warningDepth = 262;

} // namespace

void addWoundOverlays(SceneObject& parent, UIController& display) {
    SceneObject& wounds = addWidget(parent, "Wounds");
    // The two effects get separate copies of the same three pictures, so neither fades the other's
    // overlays.
    display.playerDamageEffect = wounds.add<PlayerDamageEffect>();
    display.playerBloodEffect = wounds.add<PlayerBloodEffect>();
    for (int i = 1; i <= 3; ++i) {
        display.playerDamageEffect->cg.push_back(addOverlay(wounds, format("hud/wound_{}", i)));
        display.playerBloodEffect->cg.push_back(addOverlay(wounds, format("hud/wound_{}", i)));
    }
}

void addStatus(SceneObject& parent, UIController& display, TaughtControls& taught) {
    addHealth(parent, display);
    taught.progress = addProgress(parent, display);
    addShotBadge(parent, display);
    // With a height of 40 it spans 242 to 282 below the top, 14 clear of the lowest notice.
    display.dangerAlert = hidden(addWarning(parent, "Danger", warningDepth));
}

void addBanner(SceneObject& parent, UIController& display) {
    SceneObject& root = hidden(addWidget(parent, "Banner"));
    auto& banner = root.add<RunTimePopHandler>();
    display.runtimePopUp = banner;
    banner.winStrings = {"Well done, soldier!", "Area secured!", "Outstanding work!"};

    SceneObject& confirm = hidden(backdrop(root, "Confirmation", 0.45f));
    // The banner gets the whole backdrop, not just the button, so showing it brings the dimming
    // and OK together.
    banner.btn = confirm;
    Button& ok = withKey(primaryButton(confirm, "OK", at(anchor::top, {0, -180}, {200, buttonHeight})), Key::Enter);
    ok.clicked.connect(banner, &RunTimePopHandler::OnClick);
    // The banner lingers for a second, and the player wants the controls back at once.
    ok.clicked.connect(confirm, &SceneObject::setActive, false);

    // Starts out of sight, 28 to 92 above the top edge, and comes after the backdrop, so it is
    // drawn over the dimming.
    SceneObject& strip =
        image(root, "ui/fade_sides", centredAt(anchor::top, {0, 60}, {900, 64}), faded(ink, 0.88f)).object();
    image(strip, "ui/fade_sides", alongTop(2), amber);
    image(strip, "ui/fade_sides", alongBottom(2), amber);
    banner.topBar = strip.get<Widget>();
    banner.text = paragraph(strip, "", inset(130, 4, 130, 4), 26);
    hidden(banner.text->object());
}

void addAirStrikeOverlay(SceneObject& effect) {
    SceneObject& overlay = effect.addChild("Air strike overlay");
    // The widgets below need a canvas, and the effect is not on one.
    overlay.add<Canvas>(-1);
    image(overlay, "ui/vignette", inset(), faded(rgb(0xff7a2e), 0.4f));
    // Stands 50 further down, at 292 to 332, so it clears the danger sign when both are up.
    addWarning(overlay, "Air strike inbound", warningDepth + 50);
}

} // namespace redoubt
