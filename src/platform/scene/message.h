#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace redoubt {

using MessageArgument = std::variant<std::monostate, bool, int, float, Vec3, std::string, std::vector<int>>;

/// A call by name. A component lists the ones it answers in its `onMessage`:
///
///     void crate::onMessage(const Message& message) { message.answer("Damage", *this, &crate::Damage); }
struct Message {
    std::string_view name;
    MessageArgument argument;

    /// Calls the operation if this message has that name. One that takes nothing ignores the argument.
    template <class Receiver, class Class, class Result>
    void answer(std::string_view operationName, Receiver& receiver, Result (Class::*operation)()) const {
        if (name == operationName) (receiver.*operation)();
    }

    template <class Receiver, class Class, class Result, class Parameter>
    void answer(std::string_view operationName, Receiver& receiver, Result (Class::*operation)(Parameter)) const {
        if (name == operationName) (receiver.*operation)(argumentAs<std::remove_cvref_t<Parameter>>());
    }

private:
    template <class Wanted>
    decltype(auto) argumentAs() const {
        if constexpr (std::is_same_v<Wanted, float>) {
            const int* whole = std::get_if<int>(&argument);
            return whole ? static_cast<float>(*whole) : static_cast<float>(std::get<float>(argument));
        } else if constexpr (std::is_same_v<Wanted, std::string_view>) {
            return std::get<std::string>(argument);
        } else {
            return std::get<Wanted>(argument);
        }
    }
};

} // namespace redoubt
