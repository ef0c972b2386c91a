/*
 * Decodes JSON text into a JsonValue by recursive descent. Decode hands the text to a JsonReader,
 * whose ParseValue peeks at the next token and picks the method for it; objects and arrays call
 * back into ParseValue one level deeper. The methods share rest_, the unread part of the text, and
 * success, which turns false at the first fault and makes the open containers give up and return
 * null. Text after the first complete value is not looked at.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/catalogue/json_serializer.h"

namespace redoubt {

namespace {

enum Token {
    TOKEN_NONE,
    TOKEN_CURLY_OPEN,
    TOKEN_CURLY_CLOSE,
    TOKEN_SQUARED_OPEN,
    TOKEN_SQUARED_CLOSE,
    TOKEN_COLON,
    TOKEN_COMMA,
    TOKEN_STRING,
    TOKEN_NUMBER,
    TOKEN_TRUE,
    TOKEN_FALSE,
    TOKEN_NULL,
};

constexpr std::pair<std::string_view, Token> spellings[] = {
    {"{", TOKEN_CURLY_OPEN}, {"}", TOKEN_CURLY_CLOSE}, {"[", TOKEN_SQUARED_OPEN}, {"]", TOKEN_SQUARED_CLOSE},
    {":", TOKEN_COLON},      {",", TOKEN_COMMA},       {"\"", TOKEN_STRING},      {"-", TOKEN_NUMBER},
    {"true", TOKEN_TRUE},    {"false", TOKEN_FALSE},   {"null", TOKEN_NULL},
};

constexpr std::string_view blanks = " \t\n\r";
/// A catalogue may come from the network, and must not be able to overflow the stack.
constexpr int deepestNesting = 64;
/// Nor make the game build more than it can in a frame: the catalogue holds about a hundred values.
constexpr int mostValues = 1 << 14;
constexpr char32_t replacementCharacter = 0xFFFD;

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

bool isLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes that follow the lead byte. For 0x20AC it is 2, and the bytes come out as
    // 0xE2, 0x82 and 0xAC.
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(leads[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

/// The code that the first four characters spell in hexadecimal, blanks around it allowed.
std::optional<char32_t> hexadecimalCode(std::string_view text) {
    if (text.size() < 4) return {};
    const std::string_view digits = text.substr(0, 4);
    const auto first = digits.find_first_not_of(blanks);
    if (first == digits.npos) return {};
    const char* end = digits.data() + digits.find_last_not_of(blanks) + 1;
    unsigned code = 0;
    // Stopping short of the end means a character that is no hexadecimal digit, so "00g1" is
    // refused and not read as 0.
    if (std::from_chars(digits.data() + first, end, code, 16).ptr != end) return {};
    return code;
}

/// The nearest float, which is the largest one for a text a little above it, as the writer's own can be. A number
/// too small for a float is 0; one too large for it is refused.
std::optional<float> nearestFloat(const char* begin, const char* end) {
    float number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (stop != end) return {};
    if (error == std::errc()) return number;
    double tiny = 0;
    // The error is the same for too large and too small, so a second reading as a double tells
    // them apart: 1e-50 is below 1 and becomes 0, while 1e39 is refused.
    if (error != std::errc::result_out_of_range || std::from_chars(begin, end, tiny).ec != std::errc() ||
        std::abs(tiny) >= 1) {
        return {};
    }
    return static_cast<float>(tiny);
}

/// The sign may come first or last, but not both.
std::optional<float> floatOf(std::string_view run) {
    // "5-" gives -5 and "5+" gives 5. "-5-" keeps its last sign, at which nearestFloat stops short
    // and refuses it.
    const bool endsInSign = !run.starts_with('-') && (run.ends_with('-') || run.ends_with('+'));
    const auto number = nearestFloat(run.begin(), run.end() - endsInSign);
    if (number && endsInSign && run.ends_with('-')) return -*number;
    return number;
}

class JsonReader {
public:
    bool success = true;

    explicit JsonReader(std::string_view text) : rest_(text) {}

    JsonValue ParseValue(int depth) {
        // The root has depth 0. Containers use up the budget of values just as their members do,
        // but object keys do not.
        if (depth > deepestNesting || --valuesLeft_ < 0) return fail();
        switch (LookAhead()) {
            case TOKEN_STRING: return ParseString();
            case TOKEN_NUMBER: return ParseNumber();
            case TOKEN_CURLY_OPEN: return ParseObject(depth);
            case TOKEN_SQUARED_OPEN: return ParseArray(depth);
            case TOKEN_TRUE:
            case TOKEN_FALSE: return NextToken() == TOKEN_TRUE;
            case TOKEN_NULL: NextToken(); return {};
            default: return fail();
        }
    }

private:
    JsonValue fail() {
        success = false;
        return {};
    }

    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        // Removes what was really taken, since count may be npos when a search found nothing; the
        // whole rest is then taken.
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() { take(rest_.find_first_not_of(blanks)); }

    Token NextToken() {
        skipBlanks();
        if (!rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9') {
            take(1);
            return TOKEN_NUMBER;
        }
        for (const auto& [spelling, token] : spellings) {
            if (!rest_.starts_with(spelling)) continue;
            take(spelling.size());
            return token;
        }
        return TOKEN_NONE;
    }

    // Reads on a temporary reader, so rest_ stays put and the chosen method still finds its
    // opening character there.
    Token LookAhead() const { return JsonReader(rest_).NextToken(); }

    /// Moves to the next member of a container; false at its end, and after any failure.
    bool findMember(Token closing) {
        while (LookAhead() == TOKEN_COMMA) NextToken();
        // No token means the text has ended inside the container or goes on with something
        // unknown. Commas are skipped in any number and are not required, so "[1,,2,]" and "[1 2]"
        // both give two members.
        if (LookAhead() == TOKEN_NONE) success = false;
        if (LookAhead() != closing) return success;
        NextToken();
        return false;
    }

    JsonValue ParseObject(int depth) {
        JsonTable table;
        NextToken();
        while (findMember(TOKEN_CURLY_CLOSE)) {
            const JsonValue key = ParseString();
            // Success is tested first because a failed key may be null, and the next statement
            // dereferences its string.
            if (!success || NextToken() != TOKEN_COLON) return fail();
            table[*key.as<std::string>()] = ParseValue(depth + 1);
        }
        return success ? JsonValue(std::move(table)) : JsonValue();
    }

    JsonValue ParseArray(int depth) {
        JsonList list;
        NextToken();
        while (findMember(TOKEN_SQUARED_CLOSE)) list.push_back(ParseValue(depth + 1));
        return success ? JsonValue(std::move(list)) : JsonValue();
    }

    JsonValue ParseString() {
        skipBlanks();
        take(1);
        std::string text;
        while (true) {
            text += take(rest_.find_first_of("\"\\"));
            if (take(1) == "\"") return text;
            // Nothing left here means that the closing quote never came, or that the text broke
            // off right after a backslash.
            if (rest_.empty()) return fail();
            if (!rest_.starts_with('u')) {
                readLetterEscape(text);
            } else if (take(1); rest_.size() < 4) {
                return fail();
            } else if (!readCodeEscape(text)) {
                success = false;
                return std::string();
            }
        }
    }

    void readLetterEscape(std::string& text) {
        constexpr std::string_view letters = "\"\\/bfnrt", meanings = "\"\\/\b\f\n\r\t";
        // The caller has made sure that a character is left; an empty view would be found at
        // position 0 and add a quote.
        if (const auto known = letters.find(take(1)); known != letters.npos) {
            text += meanings[known];
            return;
        }
        // An unknown escape is dropped with its character, which may be several bytes long.
        while (!rest_.empty() && (rest_[0] & 0xC0) == 0x80) take(1);
    }

    bool readCodeEscape(std::string& text) {
        auto code = hexadecimalCode(take(4));
        if (!code) return false;
        // A high surrogate joins a low one that follows it: D83D and DE00 give 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. If the next escape is no low surrogate it stays unread, to be
        // decoded by itself, and the lone half becomes the replacement character.
        if (isSurrogate(*code) && !isLowSurrogate(*code) && rest_.starts_with("\\u")) {
            if (const auto low = hexadecimalCode(rest_.substr(2)); low && isLowSurrogate(*low)) {
                take(6);
                code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            }
        }
        appendUtf8(text, isSurrogate(*code) ? replacementCharacter : *code);
        return true;
    }

    JsonValue ParseNumber() {
        skipBlanks();
        const std::string_view run = take(rest_.find_first_not_of("0123456789+-.eE"));
        const auto parsed = floatOf(run);
        // Plain assignment hides no earlier fault, because ParseValue is only entered while
        // success is still true.
        success = parsed.has_value();
        const float number = parsed.value_or(0);
        if (run.find('.') != run.npos) return number;
        using Limits = std::numeric_limits<int>;
        // Without a point the result is an int, so "1e2" gives 100. The value has passed through a
        // float, so 16777217 arrives as 16777216. The bounds are compared as doubles because a
        // float cannot hold 2147483647 exactly.
        return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
    }

    std::string_view rest_;
    int valuesLeft_ = mostValues;
};

} // namespace

namespace Utils::JsonSerializer {

JsonValue Decode(std::string_view text, bool& success) {
    JsonReader reader(text);
    JsonValue root = reader.ParseValue(0);
    success = reader.success;
    return root;
}

JsonValue Decode(std::string_view text) {
    bool success = false;
    // The flag is dropped here, so a caller sees a broken object or array only as null.
    return Decode(text, success);
}

JsonValue Decode(std::span<const std::byte> bytes) {
    std::string text;
    for (const std::byte byte : bytes) text += byte < std::byte{0x80} ? static_cast<char>(byte) : '?';
    return Decode(text);
}

} // namespace Utils::JsonSerializer

} // namespace redoubt
