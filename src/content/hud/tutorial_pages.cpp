/*
 * Builds the tutorial as a row of lesson pages, one for each entry of a constant table, and leaves
 * the stepping to a controller. addTutorial looks up each entry's control in the TaughtControls it
 * is given, then pushes the control and its page in the same turn, so that the controller's two
 * lists match index for index. A press on a page sends the controller that page's own name. Where
 * a page has a frame, the frame follows its control from one visual frame to the next.
 */
#include "content/hud/panels.h"
#include "foundation/sound_controller.h"
#include "interface/popups/tutorial.h"
#include "platform/core/format.h"
#include "platform/input/input.h"

namespace redoubt {
namespace {

using namespace theme;

struct Page {
    // Names a member rather than an object, so the table can be constant and exist before any
    // control does. addTutorial turns it into a control.
    Ref<SceneObject> TaughtControls::*target;
    const char* icon;
    const char* title;
    const char* text;
};

// Order here is page order. Too many rows fail to compile, but too few would leave rows whose
// pointers are all null.
constexpr Page pages[TutorialUIController::pageCount] = {
    {&TaughtControls::stick, "move", "Move",
     "Walk with the stick or the movement keys. Push far, or hold Shift, to run."},
    {&TaughtControls::look, "look", "Look", "Drag across the screen, or move the mouse, to look around."},
    {&TaughtControls::fire, "fire", "Fire", "Your first shot alerts every enemy. Go for the head."},
    {&TaughtControls::zoom, "target", "Aim", "Raise the sights for a closer, steadier shot."},
    {&TaughtControls::reload, "reload", "Reload", "Rounds left in the old magazine are lost, so pick your moment."},
    {&TaughtControls::weapon, "swap", "Switch weapon",
     "Your ammunition is shown here. Press it to draw your next gun."},
    {&TaughtControls::grenade, "grenade", "Grenade", "Throw one at enemies who bunch up behind cover."},
    {&TaughtControls::autoFire, "auto_fire", "Auto fire",
     "While this is on, you fire by yourself when you aim at an enemy."},
    {&TaughtControls::mediPack, "medical_pack", "Medical pack", "Restores all of your health. Buy more in the store."},
    {&TaughtControls::airStrike, "air_strike", "Air strike", "Calls bombs down on the enemy when you are outnumbered."},
    {&TaughtControls::progress, "flag", "Objective", "Take out every target before time runs out. Good luck."},
};

/// Keeps its widget pulsing around a control, wherever the player's device has put that.
class Highlight final : public WidgetPart {
public:
    explicit Highlight(SceneObject& target) : target_(target.get<Widget>()) {}

private:
    // Fits the frame at once, so that it does not show at an old place before its first update.
    void onActivate() override { onFrame(); }
    void onFrame() override {
        const Vec2 largest(440, 300);
        // With keys, a control's key hangs below it and belongs inside the frame.
        const Vec2 keyRoom(0, input().usingTouch() ? 0 : 12);
        // The sine swings by 4, so the frame is 14 to 22 larger than the control, about once a
        // second. With keys, a 100 by 100 control gets a frame 114 to 122 wide and 126 to 134
        // tall.
        widget().size = glm::min(target_->extent(), largest) + keyRoom + 18.f + 4 * std::sin(6 * realTime());
        widget().moveToScreen(target_->screenCentre());
        // Half the key's room downwards puts all 12 below the control and leaves the top edge
        // where it was.
        widget().position -= keyRoom / 2.f;
    }

    Ref<Widget> target_;
};

SceneObject& addPage(SceneObject& parent, int index, SceneObject& target, TutorialUIController& tutorial) {
    const Page& page = pages[index];
    // Index 0 gives "Step1", which is both the widget's name and the action that ClickAt receives.
    const std::string action = format("Step{}", index + 1);
    const auto leaves = [&](Button& button) {
        button.clicked.connect(playButtonClick);
        button.clicked.connect(tutorial, &TutorialUIController::ClickAt, action);
    };
    SceneObject& root = hidden(addWidget(parent, action));
    leaves(addWidget(root, "Anywhere").add<Button>());

    // Looking has no button to frame. Its target must still be set, since addTutorial dereferences
    // it like the others.
    if (page.target != &TaughtControls::look) {
        SceneObject& frame = plate(root, centred({}), faded(amber, 0.1f)).object();
        for (const float gap : {0.f, -1.f, -2.f}) outline(frame, inset(gap), amber);
        frame.add<Highlight>(target);
    }

    SceneObject& window = panel(root, "Lesson", centred({600, 216}, {0, 30}));
    icon(card(window, "Picture", at(anchor::topLeft, {margin, -margin}, {104, 104})), page.icon, inset(18));
    heading(window, page.title, at(anchor::topLeft, {150, -20}, {426, 40}), 32, Align::left, amber);
    paragraph(window, page.text, inset(150, 84, margin, 68), 21, Align::topLeft);
    // Dots up to this page are lit: at index 2, the first three are amber.
    for (int dot = 0; dot < TutorialUIController::pageCount; ++dot) {
        image(window, "", at(anchor::bottomLeft, {margin + 24 * dot, 42}, {19, 5}), dot <= index ? amber : edge);
    }
    const bool isLast = index + 1 == TutorialUIController::pageCount;
    leaves(withKey(primaryButton(window, isLast ? "Fight" : "Next", at(anchor::bottomRight, {-margin, 20}, {170, 48})),
                   Key::Enter));
    return root;
}

} // namespace

void addTutorial(SceneObject& parent, const TaughtControls& taught) {
    SceneObject& root = addWidget(parent, "Tutorial");
    auto& tutorial = root.add<TutorialUIController>();
    for (int index = 0; index < TutorialUIController::pageCount; ++index) {
        SceneObject& target = *(taught.*pages[index].target);
        tutorial.stepsTarget.push_back(target);
        tutorial.steps.push_back(addPage(root, index, target, tutorial));
    }
}

} // namespace redoubt
