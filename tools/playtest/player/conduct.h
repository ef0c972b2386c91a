#pragma once

namespace redoubt {

enum class Conduct {
    fights,
    idles, ///< Gives itself away with a shot and then does nothing, which should lose every stage.
};

} // namespace redoubt
