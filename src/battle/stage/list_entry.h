#pragma once

#include <vector>

namespace redoubt {

/// The entry at a position of a designer's list, or null when there is none.
template <class List>
auto* entryAt(List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace redoubt
