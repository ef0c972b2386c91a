#include "platform/render/private/overlay_layer.h"

#include <algorithm>
#include <cstring>

namespace redoubt {
namespace {

/// Areas closer than this are read as one: a read costs more than the few pixels between them.
constexpr int joiningGap = 16;

/// Loops of a fixed length, over memory that does not overlap, become vector instructions.
constexpr std::size_t block = 16;

/// `laidOver` a channel at a time, each in 16 bits, which vector instructions multiply eight at once; whole pixels
/// in 32 bits they cannot multiply at all.
void layBlock(const std::uint32_t* __restrict over, std::uint32_t* __restrict under) {
    std::uint32_t left[block];
    for (std::size_t i = 0; i < block; ++i) {
        const std::uint32_t share = 255 - (over[i] >> 24);
        left[i] = share | share << 8 | share << 16 | share << 24;
    }
    const auto* overChannels = reinterpret_cast<const std::uint8_t*>(over);
    const auto* leftChannels = reinterpret_cast<const std::uint8_t*>(left);
    auto* underChannels = reinterpret_cast<std::uint8_t*>(under);
    for (std::size_t i = 0; i < 4 * block; ++i) {
        const auto product = std::uint16_t(std::uint16_t(underChannels[i] * leftChannels[i]) + 128);
        const auto sum = std::uint16_t(overChannels[i] + ((product + (product >> 8)) >> 8));
        underChannels[i] = std::uint8_t(std::min<std::uint16_t>(sum, 255));
    }
}

/// Whether a block of the layer is wholly clear, where laying it over would change nothing.
bool isClear(const std::uint32_t* over) {
    std::uint32_t any = 0;
    for (std::size_t i = 0; i < block; ++i) any |= over[i];
    return any == 0;
}

/// A place in pixels, kept on the screen; what is not a number counts as 0.
glm::ivec2 pixelWithin(Vec2 place, glm::ivec2 size) {
    const auto within = [](float value, int limit) { return value > 0 ? int(std::min(value, float(limit))) : 0; };
    return {within(place.x, size.x), within(place.y, size.y)};
}

unsigned revisionOf(const Picture& picture) {
    return picture ? picture.pixels()->revision : 0;
}

bool sameVertices(std::span<const OverlayVertex> a, std::span<const OverlayVertex> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

} // namespace

bool OverlayLayer::holds(const DrawList& overlay, glm::ivec2 size) const {
    if (!kept_ || canvas_->size() != size || !sameVertices(overlay.vertices(), drawnVertices_)) return false;
    const auto& batches = overlay.batches();
    if (batches.size() != drawnBatches_.size()) return false;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch &now = batches[i], &then = drawnBatches_[i];
        if (now.picture != then.picture || now.clip != then.clip || now.first != then.first ||
            now.count != then.count || revisionOf(now.picture) != drawnRevisions_[i])
            return false;
    }
    return true;
}

void OverlayLayer::keep(const DrawList& overlay) {
    drawnVertices_.assign(overlay.vertices().begin(), overlay.vertices().end());
    drawnBatches_.assign(overlay.batches().begin(), overlay.batches().end());
    drawnRevisions_.clear();
    for (const DrawList::Batch& batch : drawnBatches_) drawnRevisions_.push_back(revisionOf(batch.picture));
}

bool OverlayLayer::begin(const DrawList& overlay, glm::ivec2 size, bool picturesKept) {
    // A menu's overlay stays the same for many frames, and drawing and reading it again would be work for nothing.
    if (picturesKept && holds(overlay, size)) return false;
    kept_ = picturesKept;
    fresh_ = true;
    if (picturesKept) keep(overlay);
    if (!canvas_ || canvas_->size() != size) canvas_.emplace(size, GL_RGBA8);
    areas_.clear();
    for (const DrawList::Batch& batch : overlay.batches()) {
        Bounds bounds;
        for (const OverlayVertex& vertex : std::span(overlay.vertices()).subspan(batch.first, batch.count))
            bounds.include(Vec3(vertex.position, 0));
        if (bounds.empty()) continue;
        Vec2 low = glm::floor(Vec2(bounds.min)), high = glm::ceil(Vec2(bounds.max));
        if (batch.clip) {
            const Rect& clip = *batch.clip;
            low = glm::max(low, glm::round(Vec2(clip.x, clip.y)));
            high = glm::min(high, glm::round(Vec2(clip.x + clip.width, clip.y + clip.height)));
        }
        Area area{pixelWithin(low, size), pixelWithin(high, size)};
        if (area.low.x >= area.high.x || area.low.y >= area.high.y) continue;

        // Joined with those that it meets or nearly meets, until it meets none.
        for (auto other = areas_.begin(); other != areas_.end();) {
            if (glm::all(glm::lessThan(area.low, other->high + joiningGap)) &&
                glm::all(glm::lessThan(other->low, area.high + joiningGap))) {
                area.low = glm::min(area.low, other->low);
                area.high = glm::max(area.high, other->high);
                areas_.erase(other);
                other = areas_.begin();
            } else {
                ++other;
            }
        }
        areas_.push_back(area);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
    glClearColor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    for (const Area& area : areas_) {
        glScissor(area.low.x, area.low.y, area.size().x, area.size().y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void OverlayLayer::read() {
    if (!std::exchange(fresh_, false)) return;
    std::size_t count = 0;
    for (Area& area : areas_) {
        area.first = count;
        count += std::size_t(area.size().x) * std::size_t(area.size().y);
    }
    pixels_.resize(count);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->framebuffer());
    for (const Area& area : areas_)
        glReadPixels(area.low.x, area.low.y, area.size().x, area.size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixels_[area.first]);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void OverlayLayer::layOver(std::span<std::uint32_t> rows, int firstRow) const {
    const int width = canvas_->size().x, lastRow = firstRow + int(rows.size()) / width;
    for (const Area& area : areas_) {
        const auto columns = std::size_t(area.size().x);
        for (int row = std::max(area.low.y, firstRow); row < std::min(area.high.y, lastRow); ++row) {
            const std::uint32_t* __restrict over = &pixels_[area.first + std::size_t(row - area.low.y) * columns];
            std::uint32_t* __restrict under =
                &rows[std::size_t(row - firstRow) * std::size_t(width) + std::size_t(area.low.x)];
            layRowOver(over, under, columns);
        }
    }
}

void layRowOver(const std::uint32_t* over, std::uint32_t* under, std::size_t count) {
    std::size_t x = 0;
    for (; x + block <= count; x += block)
        if (!isClear(over + x)) layBlock(over + x, under + x);
    for (; x < count; ++x) under[x] = laidOver(over[x], under[x]);
}

} // namespace redoubt
