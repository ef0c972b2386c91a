#pragma once

#include "platform/render/picture.h"
#include "platform/ui/pointer_target.h"

namespace redoubt {

class Text;

/// Works out look angles from the drags of the `DragArea` on its object, as a stick would: the further from where
/// the drag began, the faster.
class AimControllerCanvas final : public Component {
public:
    bool dragOnPlane = true;
    Ref<SceneObject> TouchPlane;
    Ref<Text> PointerPosInfo;
    Vec2 DragPosition;
    float rotationX = 0, rotationY = 0;
    float sensitivity = 1;
    float minimumX = -360, maximumX = 360, minimumY = -60, maximumY = 60;

private:
    void onAlive() override;
    void beginDrag(PointerEvent event);
    void drag(PointerEvent event);
    void endDrag(PointerEvent event);
    void notePosition(Vec2 pointer);

    Vec2 controllerPositionTemp;
};

/// Tries out dragging: an icon follows the pointer from the `DragArea` on its object, and texts say what happens.
class DragHandeler final : public Component {
public:
    bool dragOnSurfaces = true;
    Ref<Text> PointerPosInfo, DragBegin, DragEnd, Draging;
    Ref<SceneObject> m_DraggingIcon;
    Ref<SceneObject> m_DraggingPlane;

private:
    void onAlive() override;
    void beginDrag(PointerEvent event);
    void drag(PointerEvent event);
    void endDrag();
    void moveIcon(Vec2 pointer);
};

/// Turns a character on display: by the first finger while that moves, and otherwise slowly by itself.
class CharacterRotation final : public Component {
public:
    float speed = 2;

private:
    void onFrame() override;
};

} // namespace redoubt
