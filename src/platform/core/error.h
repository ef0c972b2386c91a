#pragma once

#include <stdexcept>

namespace redoubt {

/// Something that the game cannot go on without: a missing asset, bad designer data, no display.
/// Any other exception ends only the hook that threw it; this one ends the program, with its text as one clear line.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace redoubt
