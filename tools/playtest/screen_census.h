#pragma once

#include <string_view>
#include <vector>

namespace redoubt {

/// Ticks off the game's screens as they appear.
class ScreenCensus {
public:
    ScreenCensus();

    /// Notes what is on show in this frame.
    void look();
    std::vector<std::string_view> unseen() const;

private:
    struct Screen {
        std::string_view name;
        bool (*isShown)();
    };

    std::vector<Screen> unseen_;
};

} // namespace redoubt
