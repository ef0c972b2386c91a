/*
 * Lays out text with colour tags in a box, shrinking it if need be. readLetters strips the tags
 * and finds a glyph for each character, breakLines cuts the letters into lines, and placeLines
 * gives each glyph its pen position. Advances and line widths are shares of the text size, so the
 * letters are read once and only the breaking is repeated as layOutText tries smaller sizes.
 */
#include "platform/ui/private/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>

#include "platform/ui/utf8.h"

namespace redoubt {
namespace {

// As shares of the size.
constexpr float lineHeight = 1.25f;
constexpr float capitalHeight = 0.71f;
constexpr float shrinkStep = 0.04f;

struct Letter {
    char32_t code;
    Glyph glyph;
    float advance;
    std::optional<Color> color;
};

// Views a stretch of the vector from readLetters, which must outlive the line and keep its size.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
};

std::optional<Color> colorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, unsigned> names[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xff0000},
        {"orange", 0xffa500}, {"yellow", 0xffff00}, {"lime", 0x00ff00},   {"green", 0x008000},
        {"cyan", 0x00ffff},   {"blue", 0x0000ff},   {"magenta", 0xff00ff}};
    for (const auto& [known, hex] : names) {
        if (name == known) return rgb(hex);
    }
    unsigned hex = 0;
    // Takes exactly six hexadecimal digits after the #; comparing the end pointer turns away names
    // such as "#12g456".
    if (name.size() == 7 && name[0] == '#' && std::from_chars(&name[1], name.end(), hex, 16).ptr == name.end()) {
        return rgb(hex);
    }
    return {};
}

/// Takes a colour tag off the front of `text`, if one is there.
bool takeTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
    constexpr std::string_view opening = "<color=", closing = "</color>";
    // The bottom entry stands for no tag and is never popped, so a stray closing tag stays in the
    // text.
    if (text.starts_with(closing) && colors.size() > 1) {
        colors.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const size_t end = text.find('>');
    if (end == text.npos) return false;
    // An unknown name pushes an empty colour: the text keeps its default, and the closing tag
    // still has something to pop.
    colors.push_back(colorNamed(text.substr(opening.size(), end - opening.size())));
    text.remove_prefix(end + 1);
    return true;
}

std::u32string capitalOf(char32_t c, std::string_view language) {
    if (c == U'ß') return U"SS";
    // Must come before the Latin Extended-A rule, which would turn this odd code point into the
    // dotted capital.
    if (c == U'ı') return U"I";
    if (c == U'i' && language == "Turkish") return U"İ";
    // The division sign lies inside the accented range but has no capital.
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷') || (c >= U'а' && c <= U'я'))
        return {c - 0x20};
    if (c >= U'ѐ' && c <= U'џ') return {c - 0x50};
    // Latin Extended-A, as far as our languages use it, pairs each capital with the next code point.
    if (c % 2 == 1 && ((c >= U'ā' && c <= U'ķ') || (c >= U'ŋ' && c <= U'ŷ'))) return {c - 1};
    return {c};
}

std::vector<Letter> readLetters(std::string_view text, const TextStyle& style, std::string_view language) {
    const HanForms forms = language == "Japanese" ? HanForms::japanese
                           : language == "Korean" ? HanForms::korean
                                                  : HanForms::chinese;
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        if (takeTag(text, colors)) continue;
        const char32_t read = takeCharacter(text);
        for (const char32_t code : style.capitals ? capitalOf(read, language) : std::u32string{read}) {
            // Control characters borrow the space's glyph, while the letter keeps its code so that
            // breakLines can still see a newline.
            const Glyph glyph = findGlyph(code < U' ' ? U' ' : code, style.face, forms);
            letters.push_back({code, glyph, glyph.advance + style.tracking, colors.back()});
        }
    }
    return letters;
}

/// Chinese and Japanese have no spaces, and break between any two characters but for punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" !?,.:;)、。，．：；！？）」』ー々っゃゅょッャュョァィゥェォ…";
    constexpr std::u32string_view neverLast = U"(（「『";
    const auto isUnspaced = [](char32_t c) { return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); };
    // These bans outrank the rule below. As a space is among neverFirst, spaces stay at the end of
    // a line, where measure trims them.
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == U' ' || before == U'-' || isUnspaced(before) || isUnspaced(after);
}

Line measure(std::span<const Letter> letters) {
    while (!letters.empty() && letters.back().code == U' ') letters = letters.first(letters.size() - 1);
    Line line{letters};
    for (const Letter& letter : letters) line.width += letter.advance;
    return line;
}

/// A word wider than `width` is left whole, so that shrinking can mend it.
std::vector<Line> breakLines(std::span<const Letter> letters, float width) {
    std::vector<Line> lines;
    size_t start = 0, lastBreak = 0;
    const auto endLine = [&](size_t end, size_t next) {
        lines.push_back(measure(letters.subspan(start, end - start)));
        start = next;
    };
    float used = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') {
            endLine(i, i + 1);
            used = 0;
            continue;
        }
        if (i > start && mayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
        used += letters[i].advance;
        // A break counts only if it lies beyond the line's start, and a space may hang over the
        // edge. With letters 1 wide and a width of 5, "aaa bbb" overflows at the second b; the
        // line ends after the space, and "bb" starts the next with 2 used.
        if (used > width && letters[i].code != U' ' && lastBreak > start) {
            endLine(lastBreak, lastBreak);
            used = measure(letters.subspan(start, i + 1 - start)).width;
        }
    }
    // Runs even when nothing is left, so there is at least one line, which the maximum in extentOf
    // requires.
    endLine(letters.size(), letters.size());
    return lines;
}

Vec2 extentOf(const std::vector<Line>& lines) {
    // The first line counts 1 and each further one 1.25, so three lines are 3.5 sizes high.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineHeight * float(lines.size() - 1)};
}

void placeLines(TextLayout& layout, const std::vector<Line>& lines, Align align, Vec2 box) {
    // The alignment is read as a cell of a 3 by 3 grid, row by row from the top left: 5 gives
    // shares of 1 and 0.5, right and middle.
    const Vec2 share(float(int(align) % 3) / 2, float(int(align) / 3) / 2);
    const float top = box.y - (box.y - layout.extent.y) * share.y;
    // Centres the capitals in the line: at size 100 the baseline lies 85.5 below the top, leaving
    // 14.5 above and below them.
    float baseline = top - layout.size * (1 + capitalHeight) / 2;
    for (const Line& line : lines) {
        float x = (box.x - line.width * layout.size) * share.x;
        for (const Letter& letter : line.letters) {
            layout.glyphs.push_back({letter.glyph, {x, baseline}, letter.color});
            layout.lacksGlyph |= letter.glyph.index == 0;
            x += letter.advance * layout.size;
        }
        baseline -= lineHeight * layout.size;
    }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language) {
    const std::vector<Letter> letters = readLetters(text, style, language);
    TextLayout layout;
    if (letters.empty()) return layout;

    constexpr float tolerance = 0.01f;
    std::vector<Line> lines;
    // With a smallest share of 0.9 the tries are 1, 0.96, 0.92 and then 0.88, raised to 0.9, which
    // is the last. Text that still does not fit is placed anyway, with overflows set.
    for (float share = 1;; share -= shrinkStep) {
        layout.size = style.size * std::max(share, style.smallest);
        // Dividing by the size puts the box in the letters' units. Without wrapping, only newlines
        // break a line.
        lines = breakLines(letters, style.wrap ? box.x / layout.size : INFINITY);
        layout.extent = extentOf(lines) * layout.size;
        layout.overflows = layout.extent.x > box.x + tolerance || layout.extent.y > box.y + tolerance;
        if (!layout.overflows || share <= style.smallest) break;
    }
    placeLines(layout, lines, style.align, box);
    return layout;
}

} // namespace redoubt
