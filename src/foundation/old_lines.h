#pragma once

#include "platform/core/log.h"

namespace redoubt {

/// An info line in the words that the game has always logged ("vdfv ...", " collision inside", "Qz : Yes"). They are
/// kept word for word for those who read the log by them, and are no model: a new line says what it means, through
/// `logInfo`.
template <class... Arguments>
void logOldLine(std::string_view pattern, const Arguments&... arguments) {
    logInfo(pattern, arguments...);
}

} // namespace redoubt
