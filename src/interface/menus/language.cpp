/*
 * Keeps the player's language in the preferences and applies it to the menus. The name and the
 * drop-down index are saved under separate keys: the name drives localisation, while the index
 * only restores the list. Choosing from a list writes both, and the menu classes read them back
 * when they start.
 */
#include "interface/menus/language.h"

#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/localisation.h"

namespace redoubt {
namespace {

constexpr std::string_view languageKey = "Language";
constexpr std::string_view choiceKey = "DDValue";

void openMenuScene(std::string_view scene) {
    // Other scene names are ignored.
    if (scene == "MissionSelection" || scene == "MainMenu" || scene == "LevelSelection") scenes().load(scene);
}

} // namespace

std::string seededLanguage() {
    // Writing the default here lets later reads that pass no fallback find a name.
    if (!prefs().has(languageKey)) prefs().setString(languageKey, languages.front());
    return prefs().getString(languageKey, languages.front());
}

void LanguageChooser::choose(const Dropdown& list, int known) {
    change = list.value();
    prefs().setInt(choiceKey, change);
    // The index is already saved at this point. With 10 known, 3 goes on to select Russian, while
    // 10 stops here and keeps the current language.
    if (change < 0 || change >= known) return;
    Language = languages[change];
    localisation().switchTo(Language);
    prefs().setString(languageKey, Language);
}

void LanguageChooser::showSavedChoice() {
    change = prefs().getInt(choiceKey);
    dropdown->setValue(change);
}

void LanguageSetter::setLanguage() {
    localisation().setLanguageName(seededLanguage());
}

void MainMenuLocalization::FuctionDropdown(const Dropdown& list) {
    choose(list, 10);
    dropdown->setValue(change);
}

void MainMenuLocalization::MainMenuFunction(std::string_view scene) {
    // Drops the one name that the shared check would otherwise accept.
    if (scene != "LevelSelection") openMenuScene(scene);
}

void MainMenuLocalization::onAlive() {
    // Unlike seededLanguage, this read saves no default.
    Language = prefs().getString(languageKey);
    localisation().setLanguageName(Language);
    showSavedChoice();
}

void MissionSelectionLocalization::MissionSelectionFunction(std::string_view scene) {
    openMenuScene(scene);
}

void MissionSelectionLocalization::onAlive() {
    localisation().switchTo(prefs().getString(languageKey));
}

void LevelSelectionLocalization::LevelSelectionFunction(std::string_view scene) {
    openMenuScene(scene);
}

void LevelSelectionLocalization::onFirstFrame() {
    localisation().switchTo(prefs().getString(languageKey));
}

} // namespace redoubt
