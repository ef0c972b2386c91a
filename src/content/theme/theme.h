#pragma once

#include <string>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

/// The look of every screen: dark slate, one amber accent, cut corners and condensed capitals. Each builder adds a last
/// child to `parent`. An icon is the name of a picture in icons/, or a whole picture name such as "economy/coins".
namespace redoubt::theme {

inline const Color ink = rgb(0x0b1016);   ///< Backdrops, wells, and text on amber.
inline const Color slate = rgb(0x1d2631); ///< Panels.
inline const Color steel = rgb(0x2b3745); ///< Cards on a panel.
inline const Color edge = rgb(0x46566a);  ///< Outlines and secondary buttons.
inline const Color white = rgb(0xf2f5f8);
inline const Color muted = rgb(0x9fb0c2);
inline const Color amber = rgb(0xffb02e);
inline const Color green = rgb(0x6fd184);
inline const Color red = rgb(0xf0544a);
inline const Color blue = rgb(0x5fb8f5);

constexpr float margin = 24; ///< Inside panels, and from the edges of the screen.
constexpr float buttonHeight = 56;

inline Color faded(Color color, float opacity) {
    return {Vec3(color), opacity};
}

// Pictures

SceneObject& canvas(Scene& scene, std::string name, int order = 0);
Picture iconPicture(std::string_view icon);
/// Stretched over its place; with no name, a plain rectangle.
Image& image(SceneObject& parent, std::string_view picture, const Placement& place, Color tint = Color(1));
/// Keeps its shape.
Image& icon(SceneObject& parent, std::string_view icon, const Placement& place, Color tint = Color(1));
/// A flat shape with cut corners, and the same as a line.
Image& plate(SceneObject& parent, const Placement& place, Color color);
Image& outline(SceneObject& parent, const Placement& place, Color color);

// Words. All shrink to fit their place.

/// Condensed capitals on one line.
Text& heading(SceneObject& parent, std::string text, const Placement& place, float size = 32,
              Align align = Align::centre, Color color = white);
/// One plain line.
Text& label(SceneObject& parent, std::string text, const Placement& place, float size = 20, Align align = Align::centre,
            Color color = white);
/// Wraps.
Text& paragraph(SceneObject& parent, std::string text, const Placement& place, float size = 20,
                Align align = Align::centre, Color color = white);
/// Small, muted, spaced capitals that name a figure or a section.
Text& caption(SceneObject& parent, std::string text, const Placement& place, Align align = Align::left);
/// Gives a text that stands over the world a shadow.
Text& shadowed(Text& text);

// Surfaces

/// Darkens all of its parent, and keeps pointers and keys from what is under it.
SceneObject& backdrop(SceneObject& parent, std::string name, float opacity = 0.72f);
SceneObject& panel(SceneObject& parent, std::string name, const Placement& place);
/// A lighter tile for rows and offers. Its object carries the `Image`, and may be given a `Button`.
SceneObject& card(SceneObject& parent, std::string name, const Placement& place, Color color = steel);
/// Heads a panel with a title over a rule, `titleHeight` high in all.
Text& title(SceneObject& panel, std::string text);
constexpr float titleHeight = 76;

struct Dialog {
    SceneObject& root; ///< The backdrop: show, hide or destroy this.
    SceneObject& panel;
    Text& title;
};
/// A titled panel that pops up over a backdrop, also while the game is paused.
Dialog dialog(SceneObject& parent, std::string name, std::string title, Vec2 size);

// Controls. A button's object is named by its text, for tests and the playtest to find.

Button& primaryButton(SceneObject& parent, std::string text, const Placement& place, std::string_view icon = {});
Button& secondaryButton(SceneObject& parent, std::string text, const Placement& place, std::string_view icon = {});
Button& iconButton(SceneObject& parent, std::string name, std::string_view icon, const Placement& place);
/// A primary button that shows a currency's icon and an amount.
Button& priceButton(SceneObject& parent, std::string name, std::string_view currency, int price,
                    const Placement& place);
Text& labelOf(Button& button);
/// Lets a key press the button, and shows the key on its corner.
Button& withKey(Button& button, Key key);
/// Centred `offset` away from the parent's `point`. Hidden while the player uses touch.
SceneObject& keyCap(SceneObject& parent, Key key, Vec2 point, Vec2 offset = {});

/// Returns the image to fill, whose parent is the track.
Image& bar(SceneObject& parent, const Placement& place, Color color = amber);
/// The same, floating in the world above `owner`. Switching the image's object off hides all of it.
Image& floatingBar(SceneObject& owner, Vec3 localPosition, Color color = red);
/// Upright when its place is taller than wide. 36 units across is right.
Slider& slider(SceneObject& parent, std::string name, const Placement& place);
/// For the look sensitivity. Every screen must offer the same range, or the narrower would cut the setting down.
Slider& sensitivitySlider(SceneObject& parent, const Placement& place);
/// The options are shown as they stand, and their rows are named by them.
Dropdown& dropdown(SceneObject& parent, std::string name, const Placement& place, std::vector<std::string> options);
/// Put the rows in `content`, which is `length` long and anchored at the middle of the view.
ScrollView& scrollList(SceneObject& parent, std::string name, const Placement& place, float length = 0,
                       bool horizontal = false);
/// An icon and an amount on a dark plate, about 150 x 40. Returns the amount.
Text& currencyChip(SceneObject& parent, std::string_view icon, const Placement& place);

} // namespace redoubt::theme
