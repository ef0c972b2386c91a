/*
 * Builds the popup canvas with its three bars, and the two windows that are made from templates.
 * The bars exist from the start, inactive and parked above the screen, each with a tween from
 * `addBar` for the way down. The template builders are registered by name and fill the root object
 * they are handed. Texts left empty here are reached through the fields of the popup components.
 */
#include "content/hud/popup_layer.h"

#include "content/theme/theme.h"
#include "foundation/sound_controller.h"
#include "interface/popups/popup_manager.h"
#include "platform/scene/template.h"
#include "platform/ui/tween.h"

namespace redoubt {
namespace {

using namespace theme;

constexpr int overScreens = 50;

/// A bar that slides down from above the screen until its middle is `depth` below the top.
PopUpBaseUI& addBar(SceneObject& bar, float depth) {
    bar.setActive(false);
    Widget& widget = *bar.get<Widget>();
    auto& slide = bar.add<PositionTween>();
    // Expects a bar of fixed height whose centre hangs on the top edge. Starting one full height
    // up, a bar 46 tall has its lower edge 23 above the screen; at depth 128 it spans 105 to 151
    // below the top.
    slide.from = widget.position = {0, widget.size.y};
    slide.to = {0, -depth};
    slide.seconds = 0.35f;
    slide.ease = Ease::outBack;
    auto& popup = bar.add<PopUpBaseUI>();
    popup.tween = slide;
    return popup;
}

/// Takes no pointer, so that the battle goes on under it.
SceneObject& addNotice(SceneObject& layer, std::string name, std::string_view iconName, Vec2 size, float depth) {
    SceneObject& bar = card(layer, std::move(name), centredAt(anchor::top, {}, size), faded(ink, 0.88f));
    SceneObject& badge = plate(bar, alongLeft(size.y), amber).object();
    // Taking 22% off each side leaves the icon 56% of the square badge, about 26 units in a bar 46
    // tall.
    icon(badge, iconName, inset(size.y * 0.22f), ink);
    PopUpBaseUI& popup = addBar(bar, depth);
    // Hangs outside the bar: 20 tall from 22 above its top edge, which leaves a gap of 2.
    popup.title = shadowed(caption(bar, "", alongTop(20, -22, 8), Align::centre));
    popup.description = heading(bar, "", inset(size.y + 14, 0, 14, 0), size.y * 0.5f);
    return bar;
}

SceneObject& addLargeBar(SceneObject& layer) {
    SceneObject& bar = panel(layer, "LargePopUp", centredAt(anchor::top, {}, {600, 280}));
    PopUpBaseUI& popup = addBar(bar, 330);
    popup.title = heading(bar, "", alongTop(48, 20, margin), 32, Align::centre, amber);
    popup.description = paragraph(bar, "", inset(margin, 92, margin, 72), 22);
    Button& cancel = iconButton(bar, "Cancel", "close", at(anchor::topRight, {-14, -14}, {44, 44}));
    cancel.clicked.connect(popup, &PopUpBaseUI::ButtonAction, "Cancel");
    popup.cancelBtn = cancel.object();
    primaryButton(bar, "OK", at(anchor::bottom, {0, margin}, {200, buttonHeight}))
        .clicked.connect(popup, &PopUpBaseUI::ButtonAction, "Ok");
    return bar;
}

void buildRewardWindow(SceneObject& root) {
    root.add<Widget>();
    const Dialog window = dialog(root, "Reward", "Congratulations", {500, 420});
    image(window.panel, "ui/rays", centred({280, 280}, {0, 20}), faded(amber, 0.35f));
    icon(window.panel, "cash", centred({120, 120}, {0, 36}));

    auto& congrats = root.add<CongratsUIController>();
    congrats.title = window.title;
    congrats.desc = label(window.panel, "You have been awarded", alongTop(28, 84, margin), 20, Align::centre, muted);
    congrats.reward = heading(window.panel, "", centred({300, 64}, {0, -66}), 56, Align::centre, green);
    Button& ok =
        withKey(primaryButton(window.panel, "OK", at(anchor::bottom, {0, margin}, {220, buttonHeight})), Key::Enter);
    ok.clicked.connect(playButtonClick);
    ok.clicked.connect(congrats, &CongratsUIController::OK);
}

void buildFloatingMessage(SceneObject& root) {
    root.add<Widget>(centred({760, 56}));
    image(root, "ui/fade_sides", inset(), faded(ink, 0.9f));
    image(root, "ui/fade_sides", alongBottom(2), amber);
    // The inset of 110 on each side leaves 540 of the 760 units for the words, clear of the faded
    // ends.
    root.add<AnimatedText>().desc = heading(root, "", inset(110, 0, 110, 0), 28);
}

} // namespace

UIPopUpManager& addPopupLayer(Scene& scene) {
    SceneObject& layer = canvas(scene, "Popups", overScreens);
    auto& popups = layer.add<UIPopUpManager>();
    popups.smallPopUpBar = addNotice(layer, "SmallPopUp", "gun", {400, 46}, 128);
    popups.mediumPopUpBar = addNotice(layer, "MediumPopUp", "flag", {480, 64}, 196);
    popups.largePopUpBar = addLargeBar(layer);
    return popups;
}

void installPopups() {
    // The names are the keys by which a template is found, so a change here must be made wherever
    // one is asked for.
    registerTemplate("CongratsScreen", buildRewardWindow);
    registerTemplate("NotEnoughAnimatedText", buildFloatingMessage);
}

} // namespace redoubt
