/*
 * Translates English text into the current language through a table of phrases. Exact phrases are
 * tried first, then patterns with gaps; what the gaps cut out is translated by the same lookup
 * before it is filled into the phrase. Changing the language loads its table from disk unless one
 * is already held, and later lookups go to the table under the current name.
 */
#include "platform/ui/localisation.h"

#include <algorithm>
#include <cctype>

#include "platform/core/resources.h"
#include "platform/scene/per_run.h"
#include "platform/storage/data_node.h"
#include "platform/storage/files.h"

namespace redoubt {
namespace {

constexpr std::string_view gap = "{}";

// Taking the byte as unsigned keeps std::isalpha defined for values above 127, as in UTF-8 text.
bool isLetter(unsigned char c) {
    return std::isalpha(c);
}

/// Whether `text` is `pattern` with something in each gap. Those pieces are appended.
bool matches(std::string_view pattern, std::string_view text, std::vector<std::string_view>& pieces) {
    const size_t start = pattern.find(gap);
    if (start == pattern.npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, start))) return false;
    // A gap takes at least one character and grows until the rest matches too. "Stage {}" against
    // "Stage 3" has start 6; end 7 cuts out "3", and the empty remainders agree.
    for (size_t end = start + 1; end <= text.size(); ++end) {
        pieces.push_back(text.substr(start, end - start));
        if (matches(pattern.substr(start + gap.size()), text.substr(end), pieces)) return true;
        pieces.pop_back();
    }
    return false;
}

std::string filled(std::string_view phrase, const std::vector<std::string>& pieces) {
    std::string text;
    size_t next = 0;
    while (!phrase.empty()) {
        const bool numbered = phrase.size() > 2 && phrase[0] == '{' && phrase[2] == '}';
        // A bare {} takes the next piece in order, while {1} names its own and leaves that order
        // alone. An index past the pieces, or pieces.size() for plain text, copies one character
        // as it stands.
        const size_t piece = numbered ? phrase[1] - '0' : phrase.starts_with(gap) ? next++ : pieces.size();
        if (piece < pieces.size()) {
            text += pieces[piece];
            phrase.remove_prefix(numbered ? 3 : gap.size());
        } else {
            text += phrase.front();
            phrase.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

void PhraseTable::add(std::string english, std::string phrase) {
    // A lone {} is kept out of the patterns: it would match any text whole, and find would then
    // call itself on the same text without end.
    if (english.find(gap) == english.npos || english == gap) {
        phrases_[std::move(english)] = std::move(phrase);
        return;
    }
    // Going in before the first shorter pattern keeps the longest first, and equal lengths in the
    // order they were added.
    const auto shorter =
        std::ranges::find_if(patterns_, [&](const auto& p) { return p.first.size() < english.size(); });
    patterns_.emplace(shorter, std::move(english), std::move(phrase));
}

std::optional<std::string> PhraseTable::find(std::string_view english) const {
    if (const auto exact = phrases_.find(english); exact != phrases_.end()) return exact->second;
    for (const auto& [pattern, phrase] : patterns_) {
        std::vector<std::string_view> pieces;
        if (!matches(pattern, english, pieces)) continue;
        std::vector<std::string> translated;
        for (const std::string_view piece : pieces) translated.push_back(find(piece).value_or(std::string(piece)));
        return filled(phrase, translated);
    }
    if (std::ranges::none_of(english, isLetter)) return std::string(english);
    return {};
}

void Localisation::switchTo(std::string_view language) {
    if (language == language_) return;
    setLanguageName(language);
    ++revision_;
}

void Localisation::setLanguageName(std::string_view language) {
    // Set before the checks below, so a name without a table still becomes current and find hands
    // back the English.
    language_ = language;
    // The name comes from the save, so it is held to being a plain word before it becomes a path.
    if (tables_.contains(language_) || !std::ranges::all_of(language, isLetter)) return;
    std::string file = "phrases/" + language_;
    for (char& c : file) c = char(std::tolower(c));
    // A name too long to be a file is no language either.
    if (!fileExists(dataPath(file + ".yaml"))) return;

    PhraseTable table;
    for (const DataNode& entry : DataNode::load(file).entries()) table.add(entry.key(), entry.text());
    addTable(language_, std::move(table));
}

std::optional<std::string> Localisation::find(std::string_view english) const {
    const auto table = tables_.find(language_);
    return table == tables_.end() ? std::string(english) : table->second.find(english);
}

Localisation& localisation() {
    return perRun<Localisation>();
}

} // namespace redoubt
