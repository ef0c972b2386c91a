#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/system.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/private/widget_tree.h"

namespace redoubt {

/// The active pointer targets as they lie now.
class TargetMap {
public:
    struct Entry {
        Ref<PointerTarget> target;
        WidgetState state;
    };

    TargetMap();

    const std::vector<Entry>& entries() const { return entries_; }
    Ref<PointerTarget> at(Vec2 pixel) const;
    /// A point at which the target is the uppermost, the middle of what is seen of it if possible.
    std::optional<Vec2> pointOf(const Entry& entry) const;

private:
    std::vector<Entry> entries_; ///< In drawing order.
};

/// Hands each frame's fingers, mouse, wheel and keys to the widgets, and decides whether the mouse is captured.
class PointerRouter final : System {
public:
    PointerRouter() : System(Phase::widgets) {}

private:
    struct Grip {
        Ref<PointerTarget> target;
        Vec2 start;
        Vec2 last;
    };

    void update() override;
    void routeMouse(const TargetMap& targets);
    void routeKeys(const TargetMap& targets);
    void press(int finger, Vec2 position, const Ref<PointerTarget>& target);
    void hold(int finger, Vec2 position);
    void release(int finger, std::optional<Vec2> position);
    void hover(const Ref<PointerTarget>& target);

    std::map<int, Grip> grips_;
    Ref<PointerTarget> hovered_;
    bool capturing_ = false;
};

} // namespace redoubt
