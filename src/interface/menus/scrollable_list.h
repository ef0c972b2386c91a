#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

/// Lays copies of a row out in its object, whose parent is the part in view, and scrolls to the first.
class ScrollableUi final : public Component {
public:
    Template UiPrefab;
    int itemCount = 0;
    int Gap = 0;

    // Rows that are there already stay.
    void VerticalScrollar(int itemsCount, Template Prefab);
    void HorizontalScrollar(int itemsCount, Template Prefab);
    /// "horizontal" or "vertical" lays out the stored count and row.
    void ScrollView(std::string_view action);

private:
    /// `forward` is the way in which rows follow each other.
    void layOut(int itemsCount, Template row, Vec2 forward);
};

} // namespace redoubt
