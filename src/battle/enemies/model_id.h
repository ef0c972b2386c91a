#pragma once

#include <optional>
#include <string_view>

namespace redoubt {

/// The three numbers of a model id such as "1_2_5".
struct ModelId {
    int kind = 0;
    int type = 0;
    int behaviour = 0;
};

/// Logs an error and gives nothing unless the id begins with three 16-bit numbers.
std::optional<ModelId> readModelId(std::string_view text);

} // namespace redoubt
