/*
 * Keeps the chosen index and, while open, a child canvas that holds the list and a button behind
 * it that closes it. The rows come from buildList and report back through choose.
 */
#include "platform/ui/dropdown.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace redoubt {

void Dropdown::setValue(int value) {
    // With no options the inner min gives -1 and the outer max makes it 0, an index that showValue
    // checks before it reads.
    value = std::max(0, std::min(value, int(options.size()) - 1));
    if (value == value_) return;
    value_ = value;
    showValue();
    changed.emit(*this, value);
}

void Dropdown::choose(int value) {
    // Closed first, so that listeners to changed find the list gone.
    close();
    setValue(value);
}

void Dropdown::pointerUp(const PointerEvent& event) {
    if (event.inside && !isOpen()) open();
}

void Dropdown::open() {
    constexpr int overEverything = 1000;
    SceneObject& overlay = object().addChild("Open list");
    overlay_ = overlay;
    overlay.add<Canvas>(overEverything);
    Button& outside = addWidget(overlay, "Outside").add<Button>();
    outside.key = Key::Escape;
    outside.clicked.connect(*this, &Dropdown::close);

    // The bounds are in pixels but the overlay is laid out in units: at scale 1.5, a box 300
    // pixels wide becomes 200 units.
    const Rect pixels = widget().frame().bounds();
    const float scale = Canvas::screenFrame().restingScale;
    buildList(*this, addWidget(overlay, "Holder",
                               at(anchor::bottomLeft, Vec2(pixels.x, pixels.y) / scale,
                                  Vec2(pixels.width, pixels.height) / scale)));
}

void Dropdown::close() {
    if (overlay_) overlay_->destroy();
    overlay_ = {};
}

void Dropdown::showValue() {
    if (caption && value_ < int(options.size())) caption->setText(options[value_]);
}

} // namespace redoubt
