#include "platform/render/private/edge_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <semaphore>
#include <thread>

namespace redoubt {
namespace {

// A pixel's marks: it differs from the one in the next row, or in the next column.
constexpr std::uint8_t rowEdge = 1, columnEdge = 2, bothEdges = rowEdge | columnEdge;
constexpr std::uint8_t faintestEdge = 14; // Of 255.
/// A longer run is most likely a level edge that ends in a corner, which must stay square.
constexpr int longestSlope = 10;
/// Loops of a fixed length, over memory that does not overlap, become vector instructions.
constexpr std::size_t block = 32;
constexpr int mostBands = 6;

void measureBlock(const std::uint32_t* __restrict pixels, std::uint8_t* __restrict brightness) {
    for (std::size_t i = 0; i < block; ++i)
        brightness[i] = std::uint8_t(((pixels[i] & 0xff) + (pixels[i] >> 7 & 0x1fe) + (pixels[i] >> 16 & 0xff)) / 4);
}

void markBlock(const std::uint8_t* __restrict row, const std::uint8_t* __restrict nextRow,
               std::uint8_t* __restrict edges) {
    // All ones or none, in bytes throughout, so that sixteen are compared at once.
    const auto differ = [](std::uint8_t a, std::uint8_t b) {
        const auto apart = std::uint8_t(std::max(a, b) - std::min(a, b));
        return std::uint8_t(std::max(apart, faintestEdge) != faintestEdge ? 0xff : 0);
    };
    for (std::size_t i = 0; i < block; ++i)
        edges[i] = std::uint8_t((differ(row[i], nextRow[i]) & rowEdge) | (differ(row[i], row[i + 1]) & columnEdge));
}

/// What each pixel of a slope takes from across the edge, in 256ths, by the slope's reach in half pixels and how
/// far the pixel's middle lies from its start. The last half pixel holds a quarter of what a whole one would there.
constexpr auto shares = [] {
    std::array<std::array<std::uint32_t, 2 * longestSlope + 1>, 2 * longestSlope + 1> table{};
    for (int reach = 1; reach <= 2 * longestSlope; ++reach)
        for (int way = 1; way <= reach; way += 2)
            table[std::size_t(reach)][std::size_t(way)] =
                std::uint32_t((way < reach ? 128 * (reach - way) : 32) / reach);
    return table;
}();

/// `share` is in 256ths. Two channels are mixed at a time.
std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    constexpr std::uint32_t even = 0x00ff00ff;
    const auto pair = [&](int shift) { return (from >> shift & even) * (256 - share) + (to >> shift & even) * share; };
    return (pair(0) >> 8 & even) | (pair(8) & ~even);
}

} // namespace

/// Whole rows of the picture, which one thread smooths without looking beyond them.
class EdgeFilter::Band {
public:
    Band(std::uint32_t* pixels, int firstRow, glm::ivec2 size)
        : size_(size),
          firstRow_(firstRow),
          pixels_(pixels),
          edges_(std::size_t(size.x * size.y) + block),
          brightness_(edges_.size() + std::size_t(size.x) + 1) {}

    void smooth();
    int firstRow() const { return firstRow_; }
    int rows() const { return size_.y; }

private:
    /// The way that a run goes, as steps through the pixels, and the mark of the edges that it is made of.
    struct Direction {
        std::ptrdiff_t along;
        std::ptrdiff_t across;
        std::uint8_t edge;
    };

    void markEdges();
    void smoothRun(std::ptrdiff_t first, Direction direction);

    glm::ivec2 size_;
    int firstRow_;
    std::uint32_t* pixels_;
    std::vector<std::uint8_t> edges_;
    std::vector<std::uint8_t> brightness_;
};

/// Smooths its band each time that it is asked to.
class EdgeFilter::Helper {
public:
    Helper(Band& band, const EdgeFilter& filter)
        : thread_([this, &band, &filter] {
              for (asked_.acquire(); !stopping_; asked_.acquire()) {
                  band.smooth();
                  if (*filter.finish_) (*filter.finish_)(band.firstRow(), band.rows());
                  done_.release();
              }
          }) {}

    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    ~Helper() {
        stopping_ = true;
        asked_.release();
    }

    void ask() { asked_.release(); }
    void await() { done_.acquire(); }

private:
    std::binary_semaphore asked_{0};
    std::binary_semaphore done_{0};
    bool stopping_ = false;
    std::jthread thread_; // Last, so that it has stopped before the rest go.
};

EdgeFilter::EdgeFilter(glm::ivec2 size) : pixels_(std::size_t(size.x * size.y) + block) {
    // A whole number of blocks, so that no block reaches into the next band.
    const int rows = (size.y / (mostBands * int(block)) + 1) * int(block);
    for (int row = 0; row < size.y; row += rows)
        bands_.emplace_back(&pixels_[row * size.x], row, glm::ivec2(size.x, std::min(rows, size.y - row)));
    for (Band& band : bands_) helpers_.push_back(std::make_unique<Helper>(band, *this));
}

EdgeFilter::~EdgeFilter() = default;

void EdgeFilter::apply(const std::function<void(int firstRow, int rows)>& read,
                       const std::function<void(int firstRow, int rows)>& smoothed,
                       const std::function<void(int firstRow, int rows)>& finish) {
    finish_ = &finish;
    std::size_t asked = 0, awaited = 0;
    try {
        for (; asked < bands_.size(); ++asked) {
            read(bands_[asked].firstRow(), bands_[asked].rows());
            helpers_[asked]->ask();
        }
        while (awaited < bands_.size()) {
            helpers_[awaited]->await();
            const Band& band = bands_[awaited++];
            smoothed(band.firstRow(), band.rows());
        }
    } catch (...) {
        // A helper that was asked must be done before the next picture, or its band would be taken as done then.
        while (awaited < asked) helpers_[awaited++]->await();
        throw;
    }
}

void EdgeFilter::Band::smooth() {
    markEdges();
    const Direction level{1, size_.x, rowEdge}, upright{size_.x, 1, columnEdge};
    const auto eightMarks = [&](std::ptrdiff_t first, std::uint8_t edge) {
        std::uint64_t marks;
        std::memcpy(&marks, &edges_[first], sizeof marks);
        return marks & edge * 0x0101010101010101u;
    };
    static_assert(std::endian::native == std::endian::little, "The first of eight marks must be the lowest");
    for (std::ptrdiff_t group = size_.x; group < size_.x * size_.y; group += 8) {
        const auto startsOf = [&](Direction way) {
            return eightMarks(group, way.edge) & ~eightMarks(group - way.along, way.edge);
        };
        for (auto starts = startsOf(level) | startsOf(upright); starts; starts &= starts - 1) {
            const int bit = std::countr_zero(starts);
            smoothRun(group + bit / 8, bit % 8 == 0 ? level : upright);
        }
    }
}

void EdgeFilter::Band::markEdges() {
    const auto width = std::size_t(size_.x), count = width * std::size_t(size_.y);
    for (std::size_t i = 0; i < count; i += block) measureBlock(&pixels_[i], &brightness_[i]);
    for (std::size_t i = 0; i < count; i += block) markBlock(&brightness_[i], &brightness_[i + width], &edges_[i]);

    // With no marks around the rim, no run leaves the picture.
    std::fill_n(edges_.begin(), width, 0);
    std::fill(edges_.begin() + std::ptrdiff_t(count - width), edges_.end(), 0);
    for (std::size_t row = width; row < count; row += width) edges_[row - 1] = edges_[row] = 0;
}

void EdgeFilter::Band::smoothRun(std::ptrdiff_t first, Direction direction) {
    const std::ptrdiff_t along = direction.along, across = direction.across;
    const std::uint8_t edge = direction.edge;
    int length = 1;
    while (edges_[first + length * along] & edge) ++length;
    const int reach = std::min(length, 2 * longestSlope); // In half pixels.

    const auto slopeFrom = [&](std::ptrdiff_t end, std::ptrdiff_t corner, std::ptrdiff_t inward) {
        // The edge steps over to the side on which another crosses the run's end.
        const bool nearSide = edges_[corner] & (bothEdges ^ edge),
                   farSide = edges_[corner + across] & (bothEdges ^ edge);
        if (nearSide == farSide) return;
        std::ptrdiff_t cut = nearSide ? end : end + across;
        const auto& share = shares[std::size_t(reach)];
        for (int way = 1; way <= reach; way += 2, cut += inward)
            pixels_[cut] =
                mixed(pixels_[cut], pixels_[nearSide ? cut + across : cut - across], share[std::size_t(way)]);
    };
    const std::ptrdiff_t last = first + (length - 1) * along;
    slopeFrom(first, first - along, along);
    slopeFrom(last, last, -along);
}

} // namespace redoubt
