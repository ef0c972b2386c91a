/*
 * Puts up the screens around the start of a battle: the intro, the frame over a cut-scene, the
 * briefing and the loading panel. Each builder adds its widgets under the given parent, stores in
 * the display or the briefing panel what is changed later, and connects any buttons to
 * `UIController`. The intro and the loading panel start active, the other two hidden.
 * `addCutSceneFrame` dereferences `display.withoutIntro`, so that must be set first.
 */
#include "battle/stage/cut_scene.h"
#include "content/hud/panels.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/briefing.h"
#include "platform/scene/find.h"

namespace redoubt {

using namespace theme;

namespace {

constexpr float briefingWidth = 1000;
/// Past the edge of the widest and the tallest screen.
const Vec2 offScreen(1500, 320);

/// While a cut-scene plays, a frame takes the place of the controls, which would steer a rig that nobody can see.
class CutSceneSwitch final : public Component {
public:
    CutSceneSwitch(SceneObject& frame, OpacityGroup& controls) : frame_(frame), controls_(controls) {}

private:
    void onFrame() override {
        // Looked up anew each frame, so nothing has to announce the start or end of a cut-scene.
        // The controls get opacity 0 instead of being deactivated, which leaves their active state
        // to whoever else sets it.
        const bool playing = bool(findFirst<IntroCharacterMovement>());
        frame_->setActive(playing);
        controls_->setOpacity(playing ? 0 : 1);
    }

    Ref<SceneObject> frame_;
    Ref<OpacityGroup> controls_;
};

void addFilmBars(SceneObject& parent) {
    image(parent, "", alongTop(72), Color(0, 0, 0, 1));
    image(parent, "", alongBottom(72), Color(0, 0, 0, 1));
}

void addBriefingBar(SceneObject& stage, LevelDescriptionPanel& briefing) {
    SceneObject& bar =
        card(stage, "Top bar", centredAt(anchor::top, {0, offScreen.y}, {briefingWidth, 96}), faded(ink, 0.94f));
    briefing.topBar = bar.get<Widget>();
    icon(plate(bar, alongLeft(96), amber).object(), "flag", inset(22), ink);
    heading(bar, "Mission briefing", inset(124, 0, 380, 0), 48, Align::left);

    SceneObject& window = addWidget(bar, "Stage window", alongRight(370));
    window.add<Clip>();
    // A point without size, 122 in from the window's right edge, from which both parts are
    // measured. The number card's centre starts 300 to the right of it, 178 past that edge, so
    // `Clip` hides the card until it is moved in.
    SceneObject& origin = addWidget(window, "Origin", centredAt(anchor::right, {-122, 0}, {}));
    briefing.levelNumber =
        heading(origin, "Stage", at(anchor::right, {400, 0}, {220, 48}), 32, Align::right, muted).widget();
    briefing.levelNumberScale = card(origin, "Stage number", centred({76, 64}, {300, 0})).get<Widget>();
    briefing.levelHeading = heading(briefing.levelNumberScale->object(), "", inset(), 48, Align::centre, amber);
}

} // namespace

Slider& addSensitivity(SceneObject& parent, const Placement& place) {
    SceneObject& box = card(parent, "Sensitivity card", place);
    // Caption and slider fill a card 76 tall exactly: 10 of gap and 22 of caption from the top, 36
    // of slider and 8 of gap from the bottom. On a lower card they would overlap.
    caption(box, "Sensitivity", alongTop(22, 10, 20));
    return sensitivitySlider(box, alongBottom(36, 8, 8));
}

void addIntroPanel(SceneObject& parent, UIController& display) {
    SceneObject& intro = addWidget(parent, "Intro");
    display.introPanel = intro;
    addFilmBars(intro);
    // Lies within the lower film bar: 12 up plus 46 tall reaches 58 of its 72 units.
    withKey(secondaryButton(intro, "Skip", at(anchor::bottomRight, {-margin, 12}, {180, 46}), "skip"), Key::Enter)
        .clicked.connect(display, &UIController::ButtonClicks, "SkipIntro");
}

void addCutSceneFrame(SceneObject& parent, UIController& display) {
    SceneObject& frame = hidden(addWidget(parent, "Cut-scene"));
    frame.add<Blocker>();
    addFilmBars(frame);
    withKey(iconButton(frame, "Pause", "pause", at(anchor::topRight, {-margin, -16}, {44, 44})), Key::Escape)
        .clicked.connect(display, &UIController::ButtonClicks, "Pause");
    // Sits on the parent, since a switch on the frame would be turned off along with it.
    parent.add<CutSceneSwitch>(frame, display.withoutIntro->add<OpacityGroup>());
}

void addBriefing(SceneObject& parent, UIController& display) {
    SceneObject& root = hidden(backdrop(parent, "Briefing", 0.3f));
    display.descriptionPanel = root;
    auto& briefing = root.add<LevelDescriptionPanel>();
    const auto starts = [&](Button& button) {
        button.key = Key::Enter;
        button.clicked.connect(playButtonClick);
        button.clicked.connect(display, &UIController::hideDescriptionpanel);
    };
    // A player who knows the stage need not wait for the button.
    starts(addWidget(root, "Close briefing").add<Button>());

    SceneObject& stage = addStage(root);
    SceneObject& orders = panel(stage, "Orders", at(anchor::top, {0, -190}, {briefingWidth, 250}));
    icon(orders, "medal", at(anchor::left, {36, 0}, {170, 170}));
    image(orders, "", at(anchor::left, {236, 0}, {1, 190}), edge);
    caption(orders, "Your orders", at(anchor::topLeft, {268, -28}, {400, 22}));
    briefing.descriptionText = paragraph(orders, "", inset(268, margin, 40, 60), 28, Align::left);
    auto& typing = briefing.descriptionText->object().add<typewriter>();
    typing.playSound = true;
    typing.shouldStoreLocal = true;
    addBriefingBar(stage, briefing);

    // Lines up with the orders panel: a centre at 200 - 500 = -300 and a width of 400 put the left
    // edge at -500, and 458 down is 18 below the panel's end at 190 + 250 = 440.
    briefing.sensitivity = addSensitivity(stage, at(anchor::top, {200 - briefingWidth / 2, -458}, {400, 76}));
    // Keeps a tap beside the slider from falling through to the screen-wide close button.
    briefing.sensitivity->object().parent()->add<Blocker>();
    briefing.sensitivity->changed.connect(briefing, &LevelDescriptionPanel::sensitivityChanged);
    Button& start =
        withKey(primaryButton(stage, "Start", at(anchor::top, {offScreen.x, -458}, {300, 76}), "play"), Key::Enter);
    starts(start);
    briefing.tapToContinue = start.widget();
}

void addLoadingPanel(SceneObject& parent, UIController& display) {
    SceneObject& root = backdrop(parent, "Loading", 1);
    display.loading = root;
    image(root, "ui/glow", centred({1100, 800}, {0, 40}), faded(edge, 0.55f));
    image(root, "ui/ring", centred({240, 240}, {0, 50}), edge);
    Image& arc = image(root, "ui/ring", centred({240, 240}, {0, 50}), amber);
    arc.fillFrom = Image::FillFrom::radial;
    // Lights 0.28 of the turn, about 101 degrees, over the still ring of the same size.
    arc.setFill(0.28f);
    arc.object().add<Spin>(-220.f);
    icon(root, "medal", centred({150, 150}, {0, 46}));
    heading(root, "Loading", centred({500, 48}, {0, -120}), 36);
    image(root, "ui/stripes", centred({76, 12}, {0, -162}), amber);
}

} // namespace redoubt
