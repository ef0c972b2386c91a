/*
 * Decodes arbitrary bytes as JSON, then checks that encoding the value and decoding it again gives
 * an equal one.
 */
#include "foundation/catalogue/json_serializer.h"
#include "fuzz/target.h"

namespace redoubt {

void readAnything(std::string_view bytes) {
    using namespace Utils::JsonSerializer;
    // The result is dropped, since this overload only has to survive the input.
    Decode(std::as_bytes(std::span(bytes)));

    bool success = false;
    const JsonValue value = Decode(bytes, success);
    require(success || !(value.as<JsonTable>() || value.as<JsonList>()), "a damaged table or list is not half read");
    const JsonValue again = Decode(Encode(value), success);
    require(success, "what was encoded can be decoded");
    require(again == value, "what was encoded reads back as it was");
}

} // namespace redoubt
