/*
 * Builds the controls of the theme: buttons, key caps, bars, sliders, drop-downs, scrolling lists
 * and currency chips. Each is a small tree of widgets under the caller's parent, and the caller
 * gets back the part it goes on to set or connect. Larger controls are made of smaller ones: a
 * slider starts as a bar, and the list of a drop-down is a card with a scrolling list inside. Many
 * sizes follow from the placement, so a stretched placement, whose size is not its real one, gets
 * a fallback or a rule of its own.
 */
#include <algorithm>

#include "content/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_controls.h"

namespace redoubt::theme {
namespace {

constexpr float rowHeight = 40;
constexpr int rowsInView = 7;

Image& rounded(SceneObject& parent, const Placement& place, Color color) {
    Image& shape = image(parent, "ui/rounded", place, color);
    shape.cornerShare = 0.25f;
    shape.cornerSize = 3;
    return shape;
}

SceneObject& buttonFace(SceneObject& parent, std::string name, const Placement& place, Color color) {
    Image& face = image(parent, "ui/button", place, color);
    face.cornerShare = 1.f / 3;
    face.cornerSize = 16;
    face.object().setName(std::move(name));
    return face.object();
}

Button& textButton(SceneObject& parent, std::string text, const Placement& place, std::string_view iconName, Color fill,
                   Color words, Color iconTint) {
    // The face takes a copy of the text as its name; only the heading further down may move the
    // text away.
    SceneObject& face = buttonFace(parent, text, place, fill);
    // A stretched placement has no height of its own, so the usual one stands in. A height of 50
    // gives an icon of 26 and words of 22 that start at 48: 16 of margin, the icon, then a gap of
    // 6. The icon stops growing at 34.
    const float height = place.size.y > 0 ? place.size.y : buttonHeight;
    const float iconSize = std::min(height * 0.52f, 34.f);
    if (!iconName.empty()) icon(face, iconName, at(anchor::left, {16, 1.5f}, Vec2(iconSize)), iconTint);
    const float left = iconName.empty() ? 14 : 22 + iconSize;
    heading(face, std::move(text), inset(left, 5, 14, 2), glm::clamp(height * 0.44f, 18.f, 34.f), Align::centre, words);
    return face.add<Button>();
}

/// The picture of a currency or an item has colours of its own; the other icons take the colour of the words.
Color tintFor(std::string_view iconName, Color words) {
    constexpr std::string_view coloured[] = {"coin",    "cash",       "xp",      "medical_pack", "armour",
                                             "missile", "air_strike", "grenade", "medal"};
    // A slash marks a picture outside the common icon folder. White as a tint leaves a picture's
    // own colours as they are, so a new icon with colours of its own must join the list above.
    return iconName.find('/') != iconName.npos || std::ranges::count(coloured, iconName) ? Color(1) : words;
}

void buildOptions(Dropdown& choice, SceneObject& holder) {
    constexpr float padding = 8, gap = 4;
    const int count = int(choice.options.size());
    const Placement& box = *holder.get<Widget>();
    // The box's position is read as its height above the bottom of the screen, so the holder
    // should be placed from that edge.
    const float below = box.position.y, above = Canvas::screenFrame().size.y - below - box.size.y;
    // Two paddings lie inside the list, and the third keeps it off the edge of the screen.
    const float room = std::max(below, above) - gap - 3 * padding;
    // The half row shows that there is more to scroll to. Ten options ask for 7.5 rows, or 300;
    // three ask for 120.
    const float viewHeight = std::min(std::min(float(count), rowsInView + 0.5f) * rowHeight, room);
    const float height = viewHeight + 2 * padding;
    // The list opens down if it fits there, or if there is at least as much room below as above.
    // With 300 below and 380 above, ten options need 320 and open up, while three need 140 and
    // open down.
    const bool opensDown = below >= std::min(above, height + gap);

    SceneObject& list =
        card(holder, "Options", opensDown ? alongBottom(height, -height - gap) : alongTop(height, -height - gap), ink);
    list.add<Blocker>();
    outline(list, inset(), edge);
    ScrollView& view = scrollList(list, "View", inset(padding), count * rowHeight);
    for (int i = 0; i < count; ++i) {
        // Rows are told apart by index, so two options with the same words still choose their own
        // entry.
        const bool chosen = i == choice.value();
        SceneObject& row =
            plate(view.content->object(), alongTop(rowHeight - 2, i * rowHeight), chosen ? amber : slate).object();
        row.setName(choice.options[i]);
        // Options are shown just as the caller gave them, and are not translated.
        label(row, choice.options[i], inset(14, 0, 14, 0), 20, Align::left, chosen ? ink : white).translates = false;
        row.add<Button>().clicked.connect(choice, &Dropdown::choose, i);
    }
}

} // namespace

Button& primaryButton(SceneObject& parent, std::string text, const Placement& place, std::string_view icon) {
    return textButton(parent, std::move(text), place, icon, amber, ink, tintFor(icon, ink));
}

Button& secondaryButton(SceneObject& parent, std::string text, const Placement& place, std::string_view icon) {
    return textButton(parent, std::move(text), place, icon, edge, white, tintFor(icon, amber));
}

Button& iconButton(SceneObject& parent, std::string name, std::string_view iconName, const Placement& place) {
    SceneObject& face = buttonFace(parent, std::move(name), place, edge);
    // The anchors give the icon 54 per cent of the face at any size: 27 on a face of 50.
    icon(face, iconName, {.anchorMin = Vec2(0.23f), .anchorMax = Vec2(0.77f), .position = {0, 1.5f}},
         tintFor(iconName, white));
    return face.add<Button>();
}

Button& priceButton(SceneObject& parent, std::string name, std::string_view currency, int price,
                    const Placement& place) {
    Button& button = primaryButton(parent, std::to_string(price), place, currency);
    // The button was named after its price, which can change or repeat, so it gets the caller's
    // name instead.
    button.object().setName(std::move(name));
    return button;
}

Text& labelOf(Button& button) {
    // Takes the first text under the button, also while it is hidden. On a text button that is its
    // words, because withKey adds the cap's text later. A plain icon button has no text, so it
    // must not come here.
    return *button.object().getInChildren<Text>(Inactive::include);
}

Button& withKey(Button& button, Key key) {
    button.key = key;
    Widget& cap = *keyCap(button.object(), key, anchor::topRight, {6, -1}).get<Widget>();
    // With the pivot on its right side, a cap with a long name grows to the left, over the button,
    // and its right edge stays put.
    cap.pivot = anchor::right;
    return button;
}

SceneObject& keyCap(SceneObject& parent, Key key, Vec2 point, Vec2 offset) {
    const std::string name(keyLabel(key));
    // The width follows the length of the name: five letters take 49.5, while one would take 19.5
    // and is raised to 22, which makes the cap square.
    Image& cap = image(parent, "ui/key", centredAt(point, offset, {std::max(22.f, 12 + 7.5f * name.size()), 22}));
    cap.cornerShare = 1.f / 3;
    cap.cornerSize = 8;
    heading(cap.object(), name, inset(3, 3, 3, 0), 13, Align::centre, ink).translates = false;
    cap.object().add<OpacityGroup>();
    cap.object().add<DeviceHint>(DeviceHint::Device::keys);
    return cap.object();
}

Image& bar(SceneObject& parent, const Placement& place, Color color) {
    SceneObject& track = rounded(parent, place, faded(ink, 0.8f)).object();
    track.setName("Bar");
    // The caller gets the fill and not the track. The track is the fill's parent, and slider
    // relies on that.
    return rounded(track, inset(2), color);
}

Image& floatingBar(SceneObject& owner, Vec3 localPosition, Color color) {
    SceneObject& root = owner.addChild("Floating bar", localPosition);
    root.add<FloatingCanvas>();
    Image& fill = image(root, "", centred({64, 6}), color);
    // Children draw over their parent, so the track is a frame around the fill and a veil thin enough to see it
    // through.
    image(fill.object(), "", inset(), faded(ink, 0.25f));
    // The strips lie just outside the fill. Those above and below also reach 2 past its ends,
    // which closes the corners.
    for (const Placement& side : {alongTop(2, -2, -2), alongBottom(2, -2, -2), alongLeft(2, -2), alongRight(2, -2)}) {
        image(fill.object(), "", side, faded(ink, 0.85f));
    }
    return fill;
}

Slider& slider(SceneObject& parent, std::string name, const Placement& place) {
    constexpr float knobSize = 26, thickness = 10;
    SceneObject& root = addWidget(parent, std::move(name), place);
    // A slider stands upright only if its width is fixed and smaller than its height: {40, 200} is
    // upright, {200, 40} is not. One stretched sideways lies flat, whatever its size says.
    const bool upright = place.anchorMin.x == place.anchorMax.x && place.size.y > place.size.x;
    // The track is one knob shorter than the control, so the knob, centred on either end of it,
    // stays within the control.
    const Placement across{anchor::left, anchor::right, anchor::centre, {}, {-knobSize, thickness}};
    const Placement up{anchor::bottom, anchor::top, anchor::centre, {}, {thickness, -knobSize}};

    Slider& control = root.add<Slider>();
    control.fillImage = bar(root, upright ? up : across);
    control.fillImage->fillFrom = upright ? Image::FillFrom::bottom : Image::FillFrom::left;
    control.fillImage->setFill(0);
    // The knob goes on the track, beside the fill, so its anchor is a share of the whole track and
    // not of the filled part.
    SceneObject& knob = image(*control.fillImage->object().parent(), "ui/disc",
                              centredAt(upright ? anchor::bottom : anchor::left, {}, Vec2(knobSize)), white)
                            .object();
    image(knob, "ui/disc", inset(7), amber);
    control.handle = knob.get<Widget>();
    return control;
}

Slider& sensitivitySlider(SceneObject& parent, const Placement& place) {
    // The usual range of 0 to 1 spans just the settings that the rigs tell apart.
    return slider(parent, "Sensitivity", place);
}

Dropdown& dropdown(SceneObject& parent, std::string name, const Placement& place, std::vector<std::string> options) {
    SceneObject& box = card(parent, std::move(name), place, ink);
    outline(box, inset(), edge);
    icon(box, "down", at(anchor::right, {-14, 0}, {20, 20}), amber);
    Dropdown& choice = box.add<Dropdown>();
    // The caption reads the first option before the list is moved away below. With no options it
    // stays empty.
    choice.caption = label(box, options.empty() ? "" : options.front(), inset(16, 0, 44, 0), 20, Align::left);
    choice.caption->translates = false;
    choice.options = std::move(options);
    // The builder is handed over and not called here, so it works from the options, the choice and
    // the screen as they are when it runs.
    choice.buildList = buildOptions;
    return choice;
}

ScrollView& scrollList(SceneObject& parent, std::string name, const Placement& place, float length, bool horizontal) {
    constexpr float thumbWidth = 4, lane = 10;
    SceneObject& root = addWidget(parent, std::move(name), place);
    root.add<Clip>();
    ScrollView& view = root.add<ScrollView>();
    view.horizontal = horizontal;
    // Length is that of the content along the scrolling axis, not of the view. Across it the
    // content gives up 10 units and shifts by 5, which leaves a free lane on one side for the
    // thumb.
    const Placement row{anchor::bottom, anchor::top, anchor::centre, {0, lane / 2}, {length, -lane}};
    const Placement column{anchor::left, anchor::right, anchor::centre, {-lane / 2, 0}, {-lane, length}};
    view.content = addWidget(root, "Content", horizontal ? row : column).get<Widget>();
    SceneObject& track = addWidget(root, "Track", horizontal ? alongBottom(thumbWidth) : alongRight(thumbWidth));
    view.thumb = rounded(track, inset(), muted).widget();
    return view;
}

Text& currencyChip(SceneObject& parent, std::string_view iconName, const Placement& place) {
    SceneObject& chip = card(parent, "Chip", place, faded(ink, 0.8f));
    // A chip 48 high gets an icon of 40, and its amount may start at 52. A stretched chip falls
    // back to 32.
    const float size = place.size.y > 0 ? place.size.y - 8 : 32;
    icon(chip, iconName, at(anchor::left, {8, 0}, Vec2(size)));
    return heading(chip, "0", inset(size + 12, 0, 14, 0), 24, Align::right);
}

} // namespace redoubt::theme
