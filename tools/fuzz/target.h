#pragma once

#include <string_view>

namespace redoubt {

/// Each fuzz target defines this, and hands the bytes to its reader.
void readAnything(std::string_view bytes);

/// Stops the fuzzer, which keeps the input, when a reader breaks a promise.
void require(bool holds, std::string_view promise);

} // namespace redoubt
