/*
 * Turns pointer drags into look angles, into a moving icon and into the spin of a character on
 * display. The first two connect to a `DragArea` on their own object, adding one if needed, and
 * get their begin, move and end calls from it; both note the pointer through the same helper. The
 * last polls the touches each frame instead.
 */
#include "battle/player/drag_widgets.h"

#include "battle/player/touch_look.h"
#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

namespace {

// Labels are optional: an unset one is skipped.
void show(const Ref<Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

/// Makes the widget under the pointer the plane, if asked to, and shows where the pointer is.
void trackPointer(Vec2 pointer, bool onSurfaces, Ref<SceneObject>& plane, const Ref<Text>& label) {
    // With no target under the pointer, the plane stays what it was.
    if (const PointerTarget* under = onSurfaces ? targetAt(pointer) : nullptr) plane = under->object();
    show(label, format("X: {}\nY: {}", pointer.x, pointer.y));
}

} // namespace

void AimControllerCanvas::onAlive() {
    auto& area = object().getOrAdd<DragArea>();
    area.dragBegan.connect(*this, &AimControllerCanvas::beginDrag);
    area.dragged.connect(*this, &AimControllerCanvas::drag);
    area.dragEnded.connect(*this, &AimControllerCanvas::endDrag);
}

void AimControllerCanvas::beginDrag(PointerEvent event) {
    const Ref<Canvas> canvas = object().getInParents<Canvas>();
    if (!canvas) return;
    TouchPlane = dragOnPlane ? object() : canvas->object();
    // This comes after the plane is chosen, as it may replace that choice with the widget under
    // the pointer.
    notePosition(event.position);
    controllerPositionTemp = event.position;
}

void AimControllerCanvas::drag(PointerEvent event) {
    notePosition(event.position);
    // The offset from the start acts as a rate: 100 units away at sensitivity 1 adds 2 in a frame
    // of 0.02 seconds.
    const Vec2 turn = (event.position - controllerPositionTemp) * sensitivity * frameTime();
    // A full turn either way starts again from 0, before the limits are applied.
    rotationX = std::abs(rotationX + turn.x) >= 360 ? 0 : rotationX + turn.x;
    rotationX = TouchLook::ClampAngle(rotationX, minimumX, maximumX);
    rotationY = TouchLook::ClampAngle(rotationY + turn.y, minimumY, maximumY);
}

void AimControllerCanvas::endDrag(PointerEvent event) {
    notePosition(event.position);
    controllerPositionTemp = event.position;
}

void AimControllerCanvas::notePosition(Vec2 pointer) {
    trackPointer(pointer, dragOnPlane, TouchPlane, PointerPosInfo);
    DragPosition = pointer;
}

void DragHandeler::onAlive() {
    auto& area = object().getOrAdd<DragArea>();
    area.dragBegan.connect(*this, &DragHandeler::beginDrag);
    area.dragged.connect(*this, &DragHandeler::drag);
    area.dragEnded.connect(*this, &DragHandeler::endDrag);
}

void DragHandeler::beginDrag(PointerEvent event) {
    const Ref<Canvas> canvas = object().getInParents<Canvas>();
    if (!canvas) return;
    show(DragBegin, "True");
    // The icon is made by the first drag and used again by later ones, which also keep the picture
    // it got then.
    if (!m_DraggingIcon) m_DraggingIcon = createObject("icon");
    m_DraggingIcon->setParent(&canvas->object(), SceneObject::Keep::localPlace);
    m_DraggingIcon->makeLastChild();
    m_DraggingIcon->getOrAdd<Widget>().place(centred({50, 50}));
    if (!m_DraggingIcon->get<Image>()) {
        const Ref<Image> own = object().get<Image>();
        m_DraggingIcon->add<Image>(own ? own->picture : Picture());
    }
    m_DraggingPlane = dragOnSurfaces ? object() : canvas->object();
    moveIcon(event.position);
}

void DragHandeler::drag(PointerEvent event) {
    // There is no icon yet if no drag has begun under a canvas.
    if (m_DraggingIcon) moveIcon(event.position);
    show(Draging, "True");
}

void DragHandeler::endDrag() {
    show(DragEnd, "False");
    // The icon stays where it was dropped and only loses the tilt that it had while moving.
    if (m_DraggingIcon) m_DraggingIcon->setLocalRotation(noRotation);
}

void DragHandeler::moveIcon(Vec2 pointer) {
    trackPointer(pointer, dragOnSurfaces, m_DraggingPlane, PointerPosInfo);
    m_DraggingIcon->get<Widget>()->moveToScreen(pointer);
    m_DraggingIcon->setLocalAngles({0, 0, 15});
}

void CharacterRotation::onFrame() {
    const auto touches = input().touches();
    // A finger that rests counts as no drag, so the slow turn goes on under it: at speed 2, a
    // fifth of a degree a second.
    const bool dragged = !touches.empty() && touches[0].phase == TouchPhase::Moved;
    object().rotate({0, (dragged ? touches[0].delta.x * -0.8f : -0.1f) * speed * frameTime(), 0});
}

} // namespace redoubt
