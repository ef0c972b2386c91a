#pragma once

#include <functional>

#include "platform/core/format.h"

namespace redoubt {

enum class LogKind { info, warning, error };

/// Hands a line to every listener. While none of them takes them over, warnings and errors also go to stderr.
void logLine(LogKind kind, std::string_view line);

template <class... Arguments>
void logInfo(std::string_view pattern, const Arguments&... arguments) {
    logLine(LogKind::info, redoubt::format(pattern, arguments...));
}

/// Trouble from outside that the game copes with, such as a full disk.
template <class... Arguments>
void logWarning(std::string_view pattern, const Arguments&... arguments) {
    logLine(LogKind::warning, redoubt::format(pattern, arguments...));
}

/// A fault of the game or its data. It fails any test or playtest that did not expect it.
template <class... Arguments>
void logError(std::string_view pattern, const Arguments&... arguments) {
    logLine(LogKind::error, redoubt::format(pattern, arguments...));
}

/// Bytes from outside, such as a server's, as a line of the log may hold them: a backslash, a control character and
/// a byte that is not part of UTF-8 become escapes such as \n and \x1B.
std::string escaped(std::string_view bytes);
/// The same for the first `most` bytes, followed by the number of those left out, for a document too long to show.
std::string escaped(std::string_view bytes, std::size_t most);

/// Hears every line of the log for as long as it exists.
class LogListener {
public:
    using Callback = std::function<void(LogKind, std::string_view)>;
    enum class Stderr { keep, takeOver };

    explicit LogListener(Callback callback, Stderr mode = Stderr::keep);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend void logLine(LogKind, std::string_view);

    Callback callback_;
    Stderr mode_;
};

} // namespace redoubt
