#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

namespace redoubt {

/// Smooths the stair steps of a finished picture. It finds each straight run of edge, tells from the run's ends
/// which way the true edge slopes, and shades the pixels that this edge would have cut.
class EdgeFilter {
public:
    explicit EdgeFilter(glm::ivec2 size);
    ~EdgeFilter();

    /// Four bytes each, red first.
    std::span<std::uint32_t> pixels() { return pixels_; }
    /// Asks `read` to fill each run of rows of `pixels`, and smooths it while the next are read. Hands each over to
    /// `smoothed` once it is smooth, in order from the first. Both are called on the calling thread; `finish`, when
    /// given, is called on the thread that smoothed the rows, before they are handed over.
    void apply(const std::function<void(int firstRow, int rows)>& read,
               const std::function<void(int firstRow, int rows)>& smoothed,
               const std::function<void(int firstRow, int rows)>& finish = {});

private:
    class Band;
    class Helper;

    std::vector<std::uint32_t> pixels_;
    std::vector<Band> bands_;
    /// One to a band. They wait between pictures, since starting a thread takes longer than some bands.
    std::vector<std::unique_ptr<Helper>> helpers_;
    /// `apply`'s, while it runs.
    const std::function<void(int firstRow, int rows)>* finish_ = nullptr;
};

} // namespace redoubt
