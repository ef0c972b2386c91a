/*
 * Collects overlay vertices in one list and marks runs that share a picture and a clip as batches.
 */
#include "platform/render/draw_list.h"

namespace redoubt {

void DrawList::addTriangles(const Picture& picture, std::span<const OverlayVertex> vertices) {
    if (vertices.empty()) return;
    // Only the last batch may grow, since joining an earlier one would change what covers what:
    // pictures A, B, A make three batches.
    if (batches_.empty() || batches_.back().picture != picture || batches_.back().clip != clip_)
        batches_.push_back({picture, clip_, vertices_.size()});
    batches_.back().count += vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::addQuad(const Picture& picture, Rect area, Color color, Rect part) {
    const auto corner = [&](float right, float up) {
        // Positions run upwards but uv downwards, hence the 1 - up.
        return OverlayVertex{{area.x + area.width * right, area.y + area.height * up},
                             {part.x + part.width * right, part.y + part.height * (1 - up)},
                             color};
    };
    const OverlayVertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1),
                                     corner(0, 0), corner(1, 1), corner(0, 1)};
    addTriangles(picture, corners);
}

} // namespace redoubt
