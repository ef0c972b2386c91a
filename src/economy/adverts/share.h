#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Opens the host's share sheet, on a host that has one.
class Share final : public Component {
public:
    std::string title;
    std::string content;

    void CallShare(std::string_view headline, std::string_view subject, std::string_view text);
    /// Shares the game's name and link.
    void CallToShare();

private:
    void onFirstFrame() override;
    void describeGame();
};

} // namespace redoubt
