#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Dropdown;

/// In the order of the drop-down lists, which saves rely on.
constexpr std::array<std::string_view, 12> languages{"English", "Chinese", "French",     "Russian",
                                                     "German",  "Korean",  "Indonesian", "Japanese",
                                                     "Dutch",   "Italian", "Turkish",    "Spanish"};

/// The saved language; where there is none, English, which is then saved.
std::string seededLanguage();

/// A screen with a drop-down list of the languages.
class LanguageChooser : public Component {
public:
    std::string Language;
    Ref<Dropdown> dropdown;
    int change = 0; ///< The index in use.

    /// Saves the list's choice, and switches to that language.
    void FuctionDropdown(const Dropdown& list) { choose(list, std::ssize(languages)); }

protected:
    /// An index beyond the first `known` languages is saved and changes nothing else.
    void choose(const Dropdown& list, int known);
    void showSavedChoice();
};

/// Names the saved language each time it becomes active, leaving the texts on show as they are.
class LanguageSetter final : public Component {
public:
    void setLanguage();

private:
    void onActivate() override { setLanguage(); }
};

// These three serve menus that are scenes of their own. Each operation opens the scene it is given, if it knows it.

class MainMenuLocalization final : public LanguageChooser {
public:
    /// Knows the first ten languages.
    void FuctionDropdown(const Dropdown& list);
    void MainMenuFunction(std::string_view scene);

private:
    void onAlive() override;
};

class MissionSelectionLocalization final : public Component {
public:
    void MissionSelectionFunction(std::string_view scene);

private:
    void onAlive() override;
};

class LevelSelectionLocalization final : public Component {
public:
    void LevelSelectionFunction(std::string_view scene);

private:
    void onFirstFrame() override;
};

} // namespace redoubt
