/*
 * Builds small interfaces on a canvas, feeds them mouse, finger, wheel and key input, and checks
 * what they report, where they stand and how much they draw. Screen positions are in pixels with y
 * upwards, and the expected numbers assume a 1280 by 720 screen whose middle is (640, 360), unless
 * a test sets another size. Watched buttons write into one shared event list, so the order of
 * entries is checked as well as their number. Input takes effect when a frame is stepped, which
 * the helpers do after sending it.
 */
#include "content/theme/theme.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/immediate.h"
#include "platform/ui/interface.h"
#include "platform/ui/touch_controls.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

// Compares x and y only, and lets a point be up to 0.6 of a pixel away to allow for rounding.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.6f;
}

class Widgets : public RuntimeTest {
protected:
    void show(const std::function<void(SceneObject&)>& build) {
        openScene([&](Scene& scene) { build(theme::canvas(scene, "Canvas")); });
    }

    /// A button that notes what happens to it.
    Button& watched(SceneObject& parent, const std::string& name, const Placement& place) {
        // The handlers capture by copy, so each keeps its own name string after the caller's is
        // gone. They also hold the fixture, whose event list they append to.
        Button& button = addWidget(parent, name, place).add<Button>();
        button.pressed.connect([=, this] { events.push_back(name + " down"); });
        button.released.connect([=, this] { events.push_back(name + " up"); });
        button.clicked.connect([=, this] { events.push_back(name + " click"); });
        return button;
    }

    // Steps after each event, so that two calls never share a frame. The finger number ties a move
    // or lift to the press that began it.
    void finger(TouchEvent::Kind kind, int finger, Vec2 position) {
        input().send(TouchEvent{kind, finger, position});
        step();
    }

    /// The area, in square pixels, that the interface draws.
    static float drawnArea() {
        DrawList list;
        drawInterface(list);
        float area = 0;
        // The vertices come as separate triangles, three at a time. Half the absolute determinant
        // of two edges is a triangle's area whichever way it winds, and shapes that overlap are
        // counted twice.
        for (size_t i = 0; i < list.vertices().size(); i += 3) {
            const auto* v = &list.vertices()[i];
            area +=
                std::abs(glm::determinant(glm::mat2(v[1].position - v[0].position, v[2].position - v[0].position))) / 2;
        }
        return area;
    }

    std::vector<std::string> events;
};

TEST_F(Widgets, KeepTheirCornersAndProportionsOnAnyScreen) {
    Ref<Widget> corner, strip;
    show([&](SceneObject& root) {
        corner = addWidget(root, "Corner", at(anchor::topRight, {-20, -20}, {100, 40})).get<Widget>();
        strip = addWidget(root, "Strip", alongBottom(50, 0, 40)).get<Widget>();
    });
    // The canvas scales by the smaller of width / 1280 and height / 720. At 640 by 480 that is
    // 0.5, so the corner's middle, 70 and 40 units in from the edges, lies at 640 - 35 = 605 and
    // 480 - 20 = 460. The strip is measured in canvas units and leaves 40 at either end: 1280 - 80
    // = 1200, while the wider 1680 screen at scale 1 gives 1600.
    const struct {
        glm::ivec2 screen;
        Vec2 corner;
        float stripWidth;
    } cases[] = {{{1280, 720}, {1210, 680}, 1200},
                 {{3840, 2160}, {3630, 2040}, 1200},
                 {{640, 480}, {605, 460}, 1200},
                 {{1680, 720}, {1610, 680}, 1600}};
    for (const auto& c : cases) {
        screen().size = c.screen;
        EXPECT_THAT(corner->screenCentre(), IsAt(c.corner.x, c.corner.y));
        EXPECT_FLOAT_EQ(strip->extent().x, c.stripWidth);
    }
}

TEST_F(Widgets, TextFaultsNameWordsSetTooSmallOrAcrossTheEdgeOfTheirPlate) {
    show([](SceneObject& canvas) {
        SceneObject& card = theme::card(canvas, "Card", centred({300, 60}, {0, 200}));
        theme::label(card, "Well inside", inset(12));
        theme::label(canvas, "A label squeezed into a narrow place", centred({200, 30}));
        SceneObject& small = theme::card(canvas, "Small card", centred({100, 40}, {0, -200}));
        // The label starts 20 units into a plate 100 wide, and its words at size 20 run on past
        // the right edge.
        theme::label(small, "Over its edge", at(anchor::left, {20, 0}, {200, 30}), 20, Align::left);
        // A backdrop over a plate: what stands on the backdrop is not held to the plate's edges.
        theme::card(canvas, "Covered card", centred({100, 40}, {300, 0}));
        theme::label(theme::backdrop(canvas, "Veil"), "On the veil", centred({400, 30}, {300, 0}));
    });
    const auto faults = textFaults();
    // The loop-free checks below index the list, so a wrong count has to end the test here; the
    // message prints what was found.
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_THAT(faults[0], testing::StartsWith("\"A label squeezed into a narrow place\" shrinks too far to fit"));
    EXPECT_THAT(faults[1], testing::StartsWith("\"Over its edge\" crosses the edge of its plate"));
}

TEST_F(Widgets, TurnAndScaleWithTheirParent) {
    Ref<Widget> child;
    show([&](SceneObject& root) {
        SceneObject& wheel = addWidget(root, "Wheel", centred({200, 200}));
        wheel.setLocalAngles({0, 0, 90});
        wheel.setLocalScale(Vec3(2));
        child = addWidget(wheel, "Child", centred({10, 10}, {50, 0})).get<Widget>();
    });
    // The offset (50, 0) turns by 90 degrees to (0, 50) and doubles to (0, 100), which puts the
    // child 100 above the wheel's middle at (640, 360).
    EXPECT_THAT(child->screenCentre(), IsAt(640, 460));
    child->moveToScreen({100, 100});
    EXPECT_THAT(child->screenCentre(), IsAt(100, 100));
}

TEST_F(Widgets, AnImageDrawsTheShareThatItsFillSays) {
    Ref<Image> image;
    show([&](SceneObject& root) { image = theme::image(root, "", centred({100, 100})); });
    for (const auto from : {Image::FillFrom::left, Image::FillFrom::top, Image::FillFrom::radial}) {
        image->fillFrom = from;
        // The outer two values lie beyond the range and must act as 0 and 1. A fill of 0.25 draws
        // 2,500 of the 10,000 square pixels, whether it is cut straight or as a sector.
        for (const float fill : {-1.f, 0.25f, 0.75f, 2.f}) {
            image->setFill(fill);
            EXPECT_NEAR(drawnArea(), 10000 * clamp01(fill), 1);
        }
    }
    image->object().add<OpacityGroup>(0);
    EXPECT_EQ(drawnArea(), 0);
}

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Ref<Button> button;
    show([&](SceneObject& root) { button = watched(root, "A", centred({100, 100})); });
    press("A");
    EXPECT_TRUE(button->hovered());
    // The press begins on the button and ends off it, which gives a down and an up but no click.
    // The click after it adds nothing, because the button is no longer interactable.
    dragMouse({640, 360}, {10, 10});
    button->interactable = false;
    clickAt({640, 360});
    EXPECT_THAT(events, ElementsAre("A down", "A up", "A click", "A down", "A up"));
}

TEST_F(Widgets, AButtonThatIsHiddenWhileHeldIsReleasedOnce) {
    Ref<Button> button;
    show([&](SceneObject& root) { button = watched(root, "A", inset()); });
    finger(TouchEvent::Kind::Down, 0, {5, 5});
    // Hiding the button releases it at once without a click, so lifting the finger afterwards must
    // not add a second release.
    button->object().setActive(false);
    finger(TouchEvent::Kind::Up, 0, {5, 5});
    EXPECT_THAT(events, ElementsAre("A down", "A up"));
}

TEST_F(Widgets, ABackdropKeepsPointersAndKeysFromWhatItCovers) {
    show([&](SceneObject& root) {
        watched(root, "Under", centred({100, 100})).key = Key::Escape;
        SceneObject& cover = theme::backdrop(root, "Cover");
        Button& close = watched(cover, "Close", at(anchor::topLeft, {}, {50, 50}));
        close.key = Key::Escape;
        close.clicked.connect(cover, &SceneObject::setActive, false);
    });
    // This lands on the backdrop over "Under", and leaves no event at all.
    clickAt({640, 360});
    pressKey(Key::Escape);
    EXPECT_THAT(events, ElementsAre("Close down", "Close click", "Close up"));
    pressKey(Key::Escape);
    // With a key the click is noted before the release, unlike with a pointer. Three events came
    // from "Close", so "Under down" is at 3 and its click at 4.
    EXPECT_EQ(events.at(4), "Under click");
}

TEST_F(Widgets, AButtonDeepInPlainPanelsIsPressedOnlyWhereItShows) {
    show([&](SceneObject& root) {
        SceneObject& panel = addWidget(root, "Panel", centred({200, 200}));
        panel.setLocalScale(Vec3(2));
        panel.add<Clip>();
        SceneObject& inner = addWidget(addWidget(panel, "Frame"), "Inner", centred({100, 100}, {80, 0}));
        watched(inner, "Deep", inset());
        // The blocker spans 730 to 750, so it takes the click at 740 although the button shows on
        // both sides of it. The click at 870 falls on the part that is clipped away, which leaves
        // 720 as the only one to count.
        addWidget(root, "Cover", centred({20, 20}, {100, 0})).add<Blocker>();
    });
    // Scaled about the panel's middle, the button spans 700 to 900 across, and the panel clips it at 840.
    for (const float x : {720.f, 740.f, 870.f}) clickAt({x, 360});
    EXPECT_THAT(events, ElementsAre("Deep down", "Deep up", "Deep click"));
}

TEST_F(Widgets, SlidersAndDropdownsReportOnlyChanges) {
    std::vector<float> values;
    Ref<Slider> slider;
    Ref<Dropdown> choice;
    show([&](SceneObject& root) {
        slider = theme::slider(root, "Slider", at(anchor::bottomLeft, {}, {226, 36}));
        slider->changed.connect([&](float value) { values.push_back(value); });
        choice = theme::dropdown(root, "Choice", centred({200, 44}), {"One", "Two", "Three"});
        choice->changed.connect([&](int value) { values.push_back(value * 10.f); });
    });
    clickAt({63, 18});
    // The click has already set 0.25, so setting it again reports nothing.
    slider->setValue(0.25f);
    // The first pick reports index 2 as 20, the second picks the same entry and is silent, and the
    // last press leaves the list open for the click below.
    for (const char* control : {"Choice", "Three", "Choice", "Three", "Choice"}) press(control);
    clickAt({213, 18}); // Only closes the list.
    EXPECT_THAT(values, ElementsAre(0.25f, 20));
    EXPECT_FALSE(choice->isOpen());
    // The list is closed by now, so the words found are the current choice on the control itself.
    EXPECT_TRUE(isShown("Three"));
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithinItsEndsAndClipsItsRows) {
    show([&](SceneObject& root) {
        SceneObject& content = theme::scrollList(root, "List", centred({300, 200}), 1000).content->object();
        for (int i = 0; i < 10; ++i) watched(content, format("Row {}", i), alongTop(100, i * 100));
    });
    // The list spans 260 to 460 upwards, so Row 0 fills 360 to 460 with its middle at 410. Its
    // middle is at 635 rather than 640 because the rows are 10 narrower than the list.
    EXPECT_THAT(*pointOfControl("Row 0"), IsAt(635, 410));
    EXPECT_FALSE(canPress("Row 2"));
    // The drag starts on Row 1 and moves the content up by 160. The row is pressed and released
    // but not clicked, and Row 2 comes to lie between 320 and 420, inside the list.
    dragMouse({640, 280}, {640, 440});
    EXPECT_THAT(events, ElementsAre("Row 1 down", "Row 1 up"));
    EXPECT_TRUE(canPress("List/Row 2"));
    input().send(WheelEvent{-100});
    step(2);
    // The wheel asks for far more than is left, so the content stops at its end with Row 9 on the
    // bottom edge, from 260 to 360.
    EXPECT_THAT(*pointOfControl("Row 9"), IsAt(635, 310));
}

TEST_F(Widgets, SeveralFingersFeedTheNamedControlsAtOnce) {
    show([&](SceneObject& root) {
        // The pad comes first so that the stick and the fire button lie over it and get the
        // fingers that land on them.
        SceneObject& pad = addWidget(root, "Pad");
        pad.add<DragArea>();
        pad.add<TouchPad>("Yaw", "Pitch").ratePerUnit = 1;
        SceneObject& stick = addWidget(root, "Stick", at(anchor::bottomLeft, {}, {200, 200}));
        stick.add<DragArea>();
        stick.add<TouchStick>("X", "Y").knob = addWidget(stick, "Knob", centred({10, 10})).get<Widget>();
        watched(root, "Fire", at(anchor::bottomRight, {}, {100, 100})).object().add<TouchButton>("Fire");
    });
    finger(TouchEvent::Kind::Down, 0, {100, 190});
    finger(TouchEvent::Kind::Down, 1, {1250, 50});
    finger(TouchEvent::Kind::Down, 2, {600, 400});
    finger(TouchEvent::Kind::Move, 2, {610, 400});
    EXPECT_FLOAT_EQ(input().axis("Y"), 1);
    EXPECT_TRUE(input().buttonHeld("Fire"));
    // The finger moved 10 in one frame, and dividing by the frame's length makes that a rate. With
    // no further movement the next frame reads 0.
    EXPECT_NEAR(input().axis("Yaw"), 10 / frame, 0.01);
    step();
    EXPECT_EQ(input().axis("Yaw"), 0);

    // The fingers are still down, so it is hiding the controls that has to let go of the stick and
    // the button.
    findByName("Canvas")->setActive(false);
    step();
    EXPECT_EQ(input().axis("Y"), 0);
    EXPECT_FALSE(input().buttonHeld("Fire"));
}

TEST_F(Widgets, TheMouseIsCapturedOnlyWhileNothingCoversTheLookArea) {
    int holds = 0;
    Ref<SceneObject> cover;
    show([&](SceneObject& root) {
        DragArea& look = addWidget(root, "Look").add<DragArea>();
        look.capturesMouse = true;
        look.pressed.connect([&](PointerEvent) { ++holds; });
        look.released.connect([&](PointerEvent) { --holds; });
        cover = theme::backdrop(root, "Cover");
    });
    // Starting and ending covered checks both changes. Each press must be matched by one release,
    // or holds would not come back to 0.
    for (const bool covered : {true, false, true}) {
        cover->setActive(covered);
        step();
        input().send(MouseTravelEvent{{5, 0}});
        step();
        EXPECT_EQ(input().pointerCaptured(), !covered);
        EXPECT_EQ(holds, covered ? 0 : 1);
    }
}

TEST_F(Widgets, AFloatingBarFollowsItsOwnerAndHidesBehindTheCamera) {
    SceneObject& eye = createObject("Eye");
    eye.setTag("MainCamera");
    const Camera& camera = eye.add<Camera>();
    SceneObject& owner = createObject("Owner");
    const Image& bar = theme::floatingBar(owner, {0, 2, 0});
    owner.setPosition({3, 0, 10});
    // The bar hangs 2 above its owner, so an owner at (3, 0, 10) puts it at (3, 2, 10). No frame
    // is stepped after either move, so the bar has to be placed when it is asked for.
    const Vec3 expected = camera.worldToScreen({3, 2, 10});
    EXPECT_THAT(bar.widget().screenCentre(), IsAt(expected.x, expected.y));
    EXPECT_GT(drawnArea(), 0);
    owner.setPosition({0, 0, -10});
    EXPECT_EQ(drawnArea(), 0);
}

TEST_F(Widgets, AnImmediateButtonOnAVirtualScreenIsClickedOnce) {
    struct Shop final : Component {
        int clicks = 0;
        void onGui() override {
            const ImmediateUi::Scope scope({.virtualScreen = Vec2(640, 360)});
            clicks += gui().button({0, 0, 50, 50}, "Buy");
        }
    };
    const Shop& shop = spawn<Shop>();
    step();
    // The virtual screen is half the real one, so the button covers 100 by 100 pixels at the top
    // left. A height of 630 is 90 below the top and inside; 90 across hits and 110 misses.
    clickAt({90, 630});
    clickAt({110, 630});
    step(3);
    EXPECT_EQ(shop.clicks, 1);
    // Several frames have drawn the button by now, yet its text is listed once, so the list covers
    // a single frame.
    EXPECT_THAT(gui().texts(), ElementsAre("Buy"));
}

} // namespace
} // namespace redoubt
