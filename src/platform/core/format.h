/*
 * Wraps each argument in one of seven value types and passes them all to a single function that is
 * not a template. Text is held as a view, so a `FormatArgument` must not outlive the string behind
 * it.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace redoubt {

/// One value for `format`.
struct FormatArgument {
    std::variant<bool, char, long long, unsigned long long, float, double, std::string_view> value;

    FormatArgument(bool truth) : value(truth) {}
    FormatArgument(char letter) : value(letter) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    // The text must not be null, since the view looks for its ending zero.
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    // A char or bool also fits one of these templates, but the exact constructors above win, so
    // 'A' prints as a letter and not as 65.
    template <std::signed_integral Number>
    FormatArgument(Number number) : value(static_cast<long long>(number)) {}
    template <std::unsigned_integral Number>
    FormatArgument(Number number) : value(static_cast<unsigned long long>(number)) {}
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the "{}" and "{:02}" places of a pattern. With no arguments the pattern is taken as it stands.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

} // namespace redoubt
