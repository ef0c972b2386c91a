#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// One language's phrases, by their English text. That may hold {} where the code puts a number or a name: "Stage {}"
/// matches "Stage 3". The phrase takes those pieces, translated in their turn, as {} in order or as {0} and {1}.
class PhraseTable {
public:
    void add(std::string english, std::string phrase);
    /// Empty when the table lacks the text. A text without letters needs no phrase.
    std::optional<std::string> find(std::string_view english) const;

private:
    std::map<std::string, std::string, std::less<>> phrases_;
    std::vector<std::pair<std::string, std::string>> patterns_; ///< The longest first.
};

/// The language of every `Text`. A language's table is read from data/phrases/<its name in lower case>.yaml when it is
/// first used; a name without one reads as English.
class Localisation {
public:
    const std::string& language() const { return language_; }
    /// Rebuilds the texts on show when the name differs from the current one.
    void switchTo(std::string_view language);
    /// Texts on show stay as they are until they are next set or shown.
    void setLanguageName(std::string_view language);
    void addTable(const std::string& language, PhraseTable table) { tables_[language] = std::move(table); }

    /// Empty when the current language lacks the phrase.
    std::optional<std::string> find(std::string_view english) const;
    std::string translate(std::string_view english) const { return find(english).value_or(std::string(english)); }

    /// Counts the rebuilds.
    unsigned revision() const { return revision_; }

private:
    std::string language_ = "English";
    std::map<std::string, PhraseTable> tables_;
    unsigned revision_ = 0;
};

/// This run's localisation.
Localisation& localisation();

} // namespace redoubt
