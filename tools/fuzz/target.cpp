/*
 * Receives each input from the fuzzing engine and passes it to the linked target's readAnything. A
 * broken promise prints its text and aborts, which the engine reports as a crash.
 */
#include "fuzz/target.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "platform/core/log.h"

namespace redoubt {

void require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Not so: " << promise << '\n';
    std::abort();
}

} // namespace redoubt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace redoubt;
    // Must outlive the call below, so that an error logged while reading aborts too.
    const LogListener listener(
        [](LogKind kind, auto) { require(kind != LogKind::error, "bad input is not our error"); },
        LogListener::Stderr::takeOver);
    readAnything({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
