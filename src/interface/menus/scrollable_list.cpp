/*
 * Builds a column or a row of copies from a template, sizes the list object to hold them and
 * shifts it so that one end meets the edge of its parent. The public methods differ just in the
 * direction they pass to layOut, which also stores the count and template for ScrollView to use
 * again.
 */
#include "interface/menus/scrollable_list.h"

#include "platform/core/log.h"
#include "platform/ui/widget.h"

namespace redoubt {

void ScrollableUi::VerticalScrollar(int itemsCount, Template Prefab) {
    layOut(itemsCount, std::move(Prefab), {0, -1});
}

void ScrollableUi::HorizontalScrollar(int itemsCount, Template Prefab) {
    layOut(itemsCount, std::move(Prefab), {1, 0});
}

void ScrollableUi::ScrollView(std::string_view action) {
    if (action == "horizontal") HorizontalScrollar(itemCount, UiPrefab);
    if (action == "vertical") VerticalScrollar(itemCount, UiPrefab);
}

void ScrollableUi::layOut(int itemsCount, Template row, Vec2 forward) {
    itemCount = itemsCount;
    // ScrollView hands in UiPrefab itself, but by value, so this moves a copy back into place.
    UiPrefab = std::move(row);
    const int axis = forward.x != 0 ? 0 : 1;

    SceneObject& sample = instantiateInactive(UiPrefab);
    const float rowLength = sample.get<Widget>()->size[axis];
    sample.destroyNow();

    Widget& list = *object().get<Widget>();
    Vec2 low = list.offsetMin(), high = list.offsetMax();
    // Half the length on either side of the middle: 5 rows of 100 with a Gap of 10 give 275 and
    // -275, a length of 550 that includes one Gap after the last row.
    high[axis] = (rowLength + Gap) * itemCount / 2;
    low[axis] = -high[axis];
    list.setOffsets(low, high);
    const float length = list.extent()[axis];
    // Half of what the list overhangs its view, upward or rightward: a column's top meets the view's top, and a
    // row's right end the view's right edge.
    Vec2 place{0};
    place[axis] = (frameOf(object().parent().get()).size[axis] - length) / 2;
    list.position = place;

    // Centre of the first row, measured from the list's middle: (100 - 550) / 2 is -225, which a
    // column's downward direction turns into 225 above the middle.
    float along = (rowLength - length) / 2;
    for (int i = 0; i < itemCount; ++i) {
        SceneObject& copy = instantiate(UiPrefab, object());
        copy.setName(format("{} item at ({})", object().name(), i));
        copy.setLocalScale(Vec3(1));
        Widget& placed = *copy.get<Widget>();
        placed.position = forward * along;
        along += placed.extent()[axis] + Gap;
        logInfo("Laid out {}", copy.name());
    }
}

} // namespace redoubt
