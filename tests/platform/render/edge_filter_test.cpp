/*
 * Runs EdgeFilter over a striped picture and checks the smoothed result, the order of its bands
 * and the threads that do the work. apply() calls one function to read rows into pixels(), another
 * to hand finished rows back, and optionally a third that works on each band first. The filter
 * works on bands in parallel, so several tests compare whole pictures to catch a band that was
 * handed back too early.
 */
#include "platform/render/private/edge_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace redoubt {
namespace {

constexpr glm::ivec2 size{96, 300}; // Tall enough for several bands.
constexpr auto width = std::size_t(size.x);

/// Stripes, each black below a shallow slope and white above it, in steps of whole pixels; or in other colours.
std::vector<std::uint32_t> slope(std::uint32_t below = 0xff000000, std::uint32_t above = ~0u) {
    std::vector<std::uint32_t> pixels(width * std::size_t(size.y));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels[std::size_t(y) * width + std::size_t(x)] = y % 50 > x / 5 + 10 ? above : below;
    return pixels;
}

struct Smoothed {
    std::vector<std::uint32_t> result;
    // The first row of each band, in the order in which the bands came back.
    std::vector<int> handedRows;
};

// Passes a picture through the filter and collects what comes back. The lists are filled without a
// lock, which relies on bands being handed back one at a time.
Smoothed smooth(EdgeFilter& filter, const std::vector<std::uint32_t>& picture) {
    Smoothed run{std::vector<std::uint32_t>(picture.size()), {}};
    // Gives the index of a row's first pixel, and equally the number of pixels in that many rows.
    const auto at = [&](int row) { return std::size_t(row) * width; };
    filter.apply(
        [&](int firstRow, int rows) { std::copy_n(&picture[at(firstRow)], at(rows), &filter.pixels()[at(firstRow)]); },
        [&](int firstRow, int rows) {
            run.handedRows.push_back(firstRow);
            std::copy_n(&filter.pixels()[at(firstRow)], at(rows), &run.result[at(firstRow)]);
            EXPECT_GT(rows, 0);
        });
    return run;
}

TEST(EdgeFilter, HandsEveryBandBackInOrderAndShadesTheSteps) {
    EdgeFilter filter(size);
    const auto picture = slope();
    const Smoothed first = smooth(filter, picture);
    ASSERT_GT(first.handedRows.size(), 2u);
    EXPECT_EQ(first.handedRows.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(first.handedRows));
    // Black and white are the only colours that went in, so any other pixel was made by the
    // filter.
    const auto shaded =
        std::ranges::count_if(first.result, [](std::uint32_t pixel) { return pixel != ~0u && pixel != 0xff000000u; });
    EXPECT_GT(shaded, size.y / 2) << "Each step of the slope has pixels in between";
    // The same picture again gives the same pixels, though the helpers finish in another order.
    EXPECT_EQ(smooth(filter, picture).result, first.result);
}

TEST(EdgeFilter, SmoothsStepsBetweenGreysThatDifferByMoreThanTheFaintestEdge) {
    // Multiplying by 0x010101 puts the same level into all three colour channels.
    const auto grey = [](std::uint32_t level) { return 0xff000000 | level * 0x010101; };
    // From a grey of 40, a neighbour at 54 leaves the picture untouched and one at 55 is smoothed,
    // which pins the limit to a single level.
    for (const auto& [apart, smoothed] : {std::pair{14u, false}, std::pair{15u, true}, std::pair{200u, true}}) {
        EdgeFilter filter(size);
        const auto picture = slope(grey(40), grey(40 + apart));
        EXPECT_EQ(smooth(filter, picture).result != picture, smoothed) << apart << " levels apart";
    }
}

TEST(EdgeFilter, EachBandIsFinishedSmoothOnItsOwnThreadBeforeItIsHandedBack) {
    // The second filter has no finishing step and supplies the pixels to compare with.
    EdgeFilter filter(size), plain(size);
    const auto picture = slope();
    const auto smoothed = smooth(plain, picture).result;
    const auto at = [&](int row) { return std::size_t(row) * width; };
    std::mutex guard;
    std::set<std::thread::id> threads;
    // Changed without the lock, unlike the set of threads: handing back happens one band at a
    // time, finishing on several threads at once.
    int handedRows = 0;
    filter.apply(
        [&](int firstRow, int rows) { std::copy_n(&picture[at(firstRow)], at(rows), &filter.pixels()[at(firstRow)]); },
        [&](int firstRow, int rows) {
            for (std::size_t i = at(firstRow); i < at(firstRow + rows); ++i) {
                // Finished pixels are the smooth ones turned upside down.
                ASSERT_EQ(filter.pixels()[i], ~smoothed[i]) << "at pixel " << i;
            }
            handedRows += rows;
        },
        [&](int firstRow, int rows) {
            // Inverting is easy to recognise: a band finished twice, not at all or before it was
            // smooth would not match the inverted reference. Each call changes only its own rows.
            for (std::size_t i = at(firstRow); i < at(firstRow + rows); ++i) filter.pixels()[i] = ~filter.pixels()[i];
            const std::scoped_lock lock(guard);
            threads.insert(std::this_thread::get_id());
        });
    // The calling thread does none of the finishing, and more than one helper takes part.
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_GT(threads.size(), 1u);
    EXPECT_EQ(handedRows, size.y);
}

TEST(EdgeFilter, AFailedReadLeavesTheFilterAsGoodAsNew) {
    EdgeFilter filter(size), fresh(size);
    const auto picture = slope();
    int reads = 0;
    EXPECT_THROW(filter.apply(
                     [&](int, int) {
                         // By the third read, earlier bands may already be in work. The exception
                         // must still come out of apply(), with none of them handed back.
                         if (++reads == 3) throw std::runtime_error("the driver lost the picture");
                     },
                     [](int, int) { ADD_FAILURE() << "Nothing is handed back from a failed picture"; }),
                 std::runtime_error);
    // A helper still at work would show as a band handed back half smooth, though not every time.
    const auto expected = smooth(fresh, picture).result;
    for (int again = 0; again < 8; ++again) ASSERT_EQ(smooth(filter, picture).result, expected);
}

} // namespace
} // namespace redoubt
