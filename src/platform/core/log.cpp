/*
 * Passes each log line to the registered listeners in the order they were made, then to stderr if
 * it is a warning or an error that no listener took over. Listeners join and leave one shared list
 * through their constructor and destructor. The escaping functions work apart from that and turn
 * arbitrary bytes into one printable line.
 */
#include "platform/core/log.h"

#include <iostream>
#include <vector>

namespace redoubt {
namespace {

std::vector<LogListener*>& listeners() {
    // Built on first use, so a static listener finds it ready and is destroyed before it.
    static std::vector<LogListener*> all;
    return all;
}

/// The length of the UTF-8 sequence of a printable character at the start of `bytes`, or 0.
std::size_t printableSequence(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= ' ' && lead != 0x7F ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
    // The mask leaves the lead byte's share of the code. E2 82 AC has length 3 and mask 0x0F, so
    // the code goes 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at) & 0x3F);
    }
    // Indexed by length, to refuse codes written longer than they need be: E0 80 AF gives 0x2F,
    // which is below 0x800.
    constexpr char32_t shortest[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The lower bound of two bytes also keeps out the second set of control characters.
    return code >= shortest[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

std::string escaped(std::string_view bytes) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string line;
    line.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view rest = bytes.substr(at);
        // A backslash is always escaped, or text that already held \n could not be told from an
        // escaped line break.
        if (const std::size_t length = rest[0] == '\\' ? 0 : printableSequence(rest)) {
            line += rest.substr(0, length);
            at += length;
            continue;
        }
        // Only one byte is used up here, so a good character right after a broken sequence still
        // comes out whole.
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        line += '\\';
        switch (byte) {
            case '\\': line += '\\'; break;
            case '\n': line += 'n'; break;
            case '\r': line += 'r'; break;
            case '\t': line += 't'; break;
            default: line.append({'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]});
        }
    }
    return line;
}

std::string escaped(std::string_view bytes, std::size_t most) {
    if (bytes.size() <= most) return escaped(bytes);
    return format("{}... and {} bytes more", escaped(bytes.substr(0, most)), bytes.size() - most);
}

void logLine(LogKind kind, std::string_view line) {
    bool print = kind != LogKind::info;
    // A callback must not create or destroy a listener, as that would change the list during this
    // loop.
    for (const LogListener* listener : listeners()) {
        listener->callback_(kind, line);
        if (listener->mode_ == LogListener::Stderr::takeOver) print = false;
    }
    if (print) std::cerr << (kind == LogKind::error ? "error: " : "warning: ") << line << '\n';
}

LogListener::LogListener(Callback callback, Stderr mode) : callback_(std::move(callback)), mode_(mode) {
    listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(listeners(), this);
}

} // namespace redoubt
