/*
 * Moves the typed arguments into fmt's run-time store and formats from there.
 */
#include "platform/core/format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace redoubt {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    // Skipping fmt here lets a lone pattern hold braces of its own.
    if (arguments.size() == 0) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments) std::visit([&](auto value) { store.push_back(value); }, argument.value);
    return fmt::vformat(pattern, store);
}

} // namespace redoubt
