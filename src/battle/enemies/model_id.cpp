/*
 * Cuts the text at each "_" and parses the parts in turn; the first part that is not wholly a
 * number ends the read with nothing.
 */
#include "battle/enemies/model_id.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/core/log.h"

namespace redoubt {

std::optional<ModelId> readModelId(std::string_view text) {
    ModelId id;
    std::string_view rest = text;
    for (int* number : {&id.kind, &id.type, &id.behaviour}) {
        const std::string_view part = rest.substr(0, rest.find('_'));
        std::int16_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) {
            logError("The model id \"{}\" is not three numbers joined by \"_\"", escaped(text));
            return {};
        }
        *number = value;
        // The last part has no "_" to skip, hence the min. For "1_2" the third part is then empty
        // and fails.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return id;
}

} // namespace redoubt
