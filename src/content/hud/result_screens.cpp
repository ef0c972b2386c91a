/*
 * Lays out the two endings of a battle, failed and complete, over a shared fader. Both screens
 * start hidden and send their button clicks to their own component. The complete screen has two
 * parts: an opening with shutters, badge and stars, and a stage with reward rows and buttons,
 * which stays hidden when the screen itself is activated. Its moving parts are built in their
 * starting state, off screen or at scale zero, and handed to the controllers.
 */
#include "interface/results/result_screens.h"

#include "content/hud/panels.h"
#include "interface/hud/ui_controller.h"
#include "interface/results/result_animations.h"

namespace redoubt {
namespace {

using namespace theme;

Placement inButtonRow(int slot, int slots, float width) {
    constexpr float gap = 14;
    // Centres the row on its parent. Three buttons 208 wide stand at -222, 0 and 222; four of 204
    // at -327, -109, 109 and 327. The divisor is a float because whole-number division would push
    // an even row off centre.
    return centred({width, 60}, {(slot - (slots - 1) / 2.f) * (width + gap), 0});
}

// Takes slots 0 and 1 of the row, so the caller's own buttons begin at 2.
void addCommonButtons(SceneObject& row, BaseUI& screen, int slots, float width) {
    secondaryButton(row, "Menu", inButtonRow(0, slots, width), "home")
        .clicked.connect(screen, &BaseUI::UIClicks, "Menu");
    secondaryButton(row, "Store", inButtonRow(1, slots, width), "store")
        .clicked.connect(screen, &BaseUI::UIClicks, "Store");
}

void addFailedScreen(SceneObject& parent, UIController& display) {
    const Dialog screen = dialog(parent, "Failed", "Mission failed", {700, 440});
    display.levelFailedUI = hidden(screen.root);
    auto& failed = screen.root.add<LevelFailedUI>();
    screen.title.color = red;
    image(screen.panel, "ui/glow", centred({300, 220}, {0, 46}), faded(red, 0.4f));
    icon(screen.panel, "skull", centred({120, 120}, {0, 46}), white);
    failed.failedString = paragraph(screen.panel, "", alongBottom(72, 108, 2 * margin), 24);

    SceneObject& row = addWidget(screen.panel, "Buttons", alongBottom(60, margin));
    addCommonButtons(row, failed, 3, 208);
    withKey(primaryButton(row, "Replay", inButtonRow(2, 3, 208), "replay"), Key::Enter)
        .clicked.connect(failed, &BaseUI::UIClicks, "Replay");
}

/// A shutter that waits beyond the top or the bottom of the screen. Its pivot is its inner edge.
Widget& addShutter(SceneObject& parent, float side) {
    // The pivot faces the middle of the screen, so a shutter moved to y = 0 closes on the centre
    // line, whichever side it comes from. At 560 its edge is 200 past half the reference height of
    // 720.
    const Vec2 innerEdge(0.5f, side > 0 ? 0 : 1);
    Image& shutter = image(parent, "", {anchor::left, anchor::right, innerEdge, {0, side * 560}, {0, 600}}, ink);
    image(shutter.object(), "ui/fade_sides", side > 0 ? alongBottom(3) : alongTop(3), amber);
    return shutter.widget();
}

void addBadge(SceneObject& parent, CompleteAnimationController& animation) {
    SceneObject& badge = hidden(addWidget(parent, "Badge", centred({360, 190}, {0, 40})));
    // Scale zero comes on top of inactive, so switching the badge on does not show it until it is
    // scaled up.
    badge.setLocalScale(Vec3(0));
    animation.badge = badge.get<Widget>();
    image(badge, "ui/rays", centred({420, 420}, {0, 24}), faded(amber, 0.35f)).object().add<Spin>(-14.f);
    icon(badge, "medal", centred({120, 120}, {0, 16}));
    for (int i = 0; i < 3; ++i) {
        const Placement place = centred(Vec2(i == 1 ? 60 : 50), {(i - 1) * 66, i == 1 ? -70 : -56});
        // This dark star stays as a socket under the amber one, which has the same place and
        // starts hidden.
        icon(badge, "star", place, faded(ink, 0.8f));
        animation.stars[i] = icon(badge, "star", place, amber).widget();
        hidden(animation.stars[i]->object()).setLocalScale(Vec3(0));
    }
}

void addCompleteAnimation(SceneObject& screen) {
    SceneObject& root = addWidget(screen, "Opening");
    auto& animation = root.add<CompleteAnimationController>();
    animation.callBackRoot = screen;
    animation.completeClips = {SoundClip("interface/whoosh"), SoundClip("interface/stamp")};
    animation.bg = image(root, "", inset(), faded(ink, 0.7f)).object().add<OpacityGroup>(0);
    animation.middleBg = image(root, "", inset(), faded(slate, 0.6f)).object().add<OpacityGroup>(0);
    animation.top = addShutter(root, 1);
    animation.bottom = addShutter(root, -1);
    heading(animation.top->object(), "Mission complete", at(anchor::bottom, {0, 24}, {900, 72}), 60, Align::centre,
            amber);
    image(animation.bottom->object(), "ui/stripes", at(anchor::top, {0, -50}, {114, 18}), amber);
    addBadge(root, animation);
    animation.textDesc = shadowed(heading(root, "All targets eliminated", centred({800, 48}, {0, -120}), 36)).widget();
    hidden(animation.textDesc->object());
}

Text& addRewardRow(SceneObject& stage, LevelCompleteUIController& complete, std::string name,
                   std::string_view iconName) {
    // The number of rows so far picks place, side and style, so the calls must keep their order
    // and the total must come fourth. Rows wait left, right, left, right, 1500 from the centre, at
    // heights 54, -6, -66 and -140. The extra 14 makes up for the taller total row and leaves a
    // gap of 14 above it, against 8 between the others.
    const int index = int(complete.rewards.size());
    const bool isTotal = index == 3;
    const Vec2 start(index % 2 == 0 ? -1500 : 1500, 54 - 60 * index - (isTotal ? 14 : 0));
    SceneObject& row = card(stage, name, centred({600, isTotal ? 68 : 52}, start), isTotal ? steel : slate);
    if (isTotal) outline(row, inset(), amber);
    complete.rewards.push_back(row.get<Widget>());
    icon(row, iconName, at(anchor::left, {22, 0}, {28, 28}), isTotal ? amber : muted);
    heading(row, std::move(name), inset(68, 0, 200, 0), isTotal ? 32 : 24, Align::left);
    icon(row, "cash", at(anchor::right, {-18, 0}, {38, 38}));
    return heading(row, "", alongRight(130, 66), isTotal ? 40 : 28, Align::right, isTotal ? green : white);
}

void addCompleteScreen(SceneObject& parent, UIController& display) {
    SceneObject& root = hidden(addWidget(parent, "Complete"));
    display.levelCompleteUI = root;
    root.add<Blocker>();
    auto& complete = root.add<LevelCompleteUIController>();
    addCompleteAnimation(root);

    SceneObject& stage = hidden(addStage(root));
    complete.completeRoot = stage;
    heading(stage, "Mission complete", centred({800, 52}, {0, 118}), 42);
    complete.enemiesPointLbl = addRewardRow(stage, complete, "Enemies", "skull");
    complete.headShotLbl = addRewardRow(stage, complete, "Head shots", "target");
    complete.healthlbl = addRewardRow(stage, complete, "Health", "health");
    complete.totalPoints = addRewardRow(stage, complete, "Total", "trophy");

    // Waits below the screen: its centre is 320 under the bottom edge, its top 290.
    SceneObject& row = addWidget(stage, "Buttons", centredAt(anchor::bottom, {0, -320}, {900, 60}));
    complete.bottomBtns = row.get<Widget>();
    addCommonButtons(row, complete, 4, 204);
    secondaryButton(row, "Replay", inButtonRow(2, 4, 204), "replay")
        .clicked.connect(complete, &BaseUI::UIClicks, "Replay");
    withKey(primaryButton(row, "Next", inButtonRow(3, 4, 204), "play"), Key::Enter)
        .clicked.connect(complete, &LevelCompleteUIController::Next);
}

} // namespace

void addResultScreens(SceneObject& parent, UIController& display) {
    // Added before the two screens, and so drawn behind them.
    SceneObject& fader = hidden(backdrop(parent, "Fader", 0.45f));
    fader.add<FadeIn>(1.5f);
    display.fader = fader;
    addFailedScreen(parent, display);
    addCompleteScreen(parent, display);
}

} // namespace redoubt
