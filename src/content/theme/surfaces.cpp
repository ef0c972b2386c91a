/*
 * Builds the surfaces and words that the theme's screens are made of, from canvases and pictures
 * up to whole dialogs. Each text goes through one helper that takes a style, so the public text
 * functions differ just in the style they pass. Surfaces are images with set corners, and the
 * larger ones stack them: a dialog is a backdrop, a panel on it and a title in that panel.
 * Functions that return an object give the root to which callers add their own content.
 */
#include "content/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tween.h"

namespace redoubt::theme {
namespace {

Image& framed(Image& image, float cornerShare, float cornerSize) {
    image.cornerShare = cornerShare;
    image.cornerSize = cornerSize;
    return image;
}

Text& text(SceneObject& parent, std::string words, const Placement& place, const TextStyle& style) {
    return addWidget(parent, "Text", place).add<Text>(std::move(words), style);
}

/// Grows its object to full size each time it is shown.
class PopIn final : public Component {
    void onActivate() override {
        // Each showing starts again from nine tenths, even if the last one was cut short. The
        // easing runs a little past full size before it settles, and the real clock keeps it
        // moving while the game is paused.
        object().setLocalScale(Vec3(0.9f));
        playTweens(*this, {tween::scale(object(), 1, 0.2f, Ease::outBack)}, TweenClock::real);
    }
};

} // namespace

SceneObject& canvas(Scene& scene, std::string name, int order) {
    SceneObject& root = scene.create(std::move(name));
    root.add<Canvas>(order);
    return root;
}

Picture iconPicture(std::string_view icon) {
    // A bare name is looked up among the icons, so "coin" becomes "icons/coin"; a name with a
    // slash is taken as a full path.
    return Picture((icon.find('/') == icon.npos ? "icons/" : "") + std::string(icon));
}

Image& image(SceneObject& parent, std::string_view picture, const Placement& place, Color tint) {
    // An empty name gives a default picture, which the lines and backdrops below use as a plain
    // area of the tint.
    return addWidget(parent, "Image", place).add<Image>(picture.empty() ? Picture() : Picture(picture), tint);
}

Image& icon(SceneObject& parent, std::string_view icon, const Placement& place, Color tint) {
    Image& image = addWidget(parent, "Icon", place).add<Image>(iconPicture(icon), tint);
    image.keepsShape = true;
    return image;
}

Image& plate(SceneObject& parent, const Placement& place, Color color) {
    return framed(image(parent, "ui/plate", place, color), 0.375f, 12);
}

Image& outline(SceneObject& parent, const Placement& place, Color color) {
    return framed(image(parent, "ui/outline", place, color), 0.375f, 12);
}

Text& heading(SceneObject& parent, std::string words, const Placement& place, float size, Align align, Color color) {
    return text(parent, std::move(words), place,
                {.size = size,
                 .color = color,
                 .align = align,
                 .face = Typeface::condensed,
                 .capitals = true,
                 .smallest = 0.5f,
                 .tracking = 0.025f});
}

Text& label(SceneObject& parent, std::string words, const Placement& place, float size, Align align, Color color) {
    // The style is filled by position, so size, colour and alignment must stay its first three
    // members, in that order.
    return text(parent, std::move(words), place, {size, color, align});
}

Text& paragraph(SceneObject& parent, std::string words, const Placement& place, float size, Align align, Color color) {
    return text(parent, std::move(words), place, {.size = size, .color = color, .align = align, .wrap = true});
}

Text& caption(SceneObject& parent, std::string words, const Placement& place, Align align) {
    return text(
        parent, std::move(words), place,
        {.size = 16, .color = muted, .align = align, .face = Typeface::condensed, .capitals = true, .tracking = 0.08f});
}

Text& shadowed(Text& text) {
    // The style is copied, changed and set again, so the size, colour and the rest of it survive.
    // The same text is returned, which lets the call wrap heading.
    TextStyle style = text.style();
    style.shadow = true;
    text.setStyle(style);
    return text;
}

SceneObject& backdrop(SceneObject& parent, std::string name, float opacity) {
    SceneObject& root = image(parent, "", inset(), faded(ink, opacity)).object();
    root.setName(std::move(name));
    root.add<Blocker>();
    return root;
}

SceneObject& panel(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& root = addWidget(parent, std::move(name), place);
    root.add<Blocker>();
    // The shadow is made before the panel's face so that it lies beneath it. The negative insets
    // let it reach past the panel on all sides.
    framed(image(root, "ui/shadow", inset(-26, -34, -26, -18), {0, 0, 0, 0.55f}), 0.45f, 50);
    // Opaque: a panel over a screen hides what is under it.
    framed(image(root, "ui/panel", inset()), 1.f / 3, 32);
    return root;
}

SceneObject& card(SceneObject& parent, std::string name, const Placement& place, Color color) {
    SceneObject& root = plate(parent, place, color).object();
    root.setName(std::move(name));
    outline(root, inset(), faded(white, 0.08f));
    return root;
}

Text& title(SceneObject& panel, std::string words) {
    image(panel, "", alongTop(1, titleHeight - 2, margin), edge);
    // The accent is centred on the thin line. With a titleHeight of 64 the line runs from 62 to 63
    // below the top, and the accent from 61 to 64.
    image(panel, "", at(anchor::top, {0, 3 - titleHeight}, {96, 3}), amber);
    return heading(panel, std::move(words), alongTop(titleHeight - 20, 12, 2 * margin), 34);
}

Dialog dialog(SceneObject& parent, std::string name, std::string words, Vec2 size) {
    SceneObject& root = backdrop(parent, std::move(name));
    SceneObject& window = panel(root, "Panel", centred(size));
    // Only the panel pops in; the backdrop around it keeps its full size, so the edges of the
    // screen stay covered.
    window.add<PopIn>();
    return {root, window, title(window, std::move(words))};
}

} // namespace redoubt::theme
