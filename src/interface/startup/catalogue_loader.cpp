/*
 * Gets the mission catalogue into MissionReader and then opens the menu. IsFileExists starts a
 * download if the file is absent; a fetched catalogue is used only if its version beats the
 * packaged one, and a failed request falls back to packaged text. With checkFromLocalRepo set, the
 * shipped catalogue is read even after a successful download. In each case the reading comes
 * before download opens the menu.
 */
#include "interface/startup/catalogue_loader.h"

#include <cmath>
#include <limits>

#include "foundation/catalogue/mission_reader.h"
#include "foundation/old_lines.h"
#include "interface/menus/language.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/localisation.h"
#include "platform/ui/slider.h"

namespace redoubt {
namespace {

constexpr std::string_view shippedCatalogue = "MissionsMeta/Missions";
constexpr std::string_view comparedCatalogue = "MissionsMeta/MissionsDownloaded";

std::string packagedText(std::string_view resource) {
    auto text = textResource(resource);
    // There is nothing further to fall back on, so a missing resource ends in a fatal error
    // instead of an empty catalogue.
    if (!text) throw FatalError(format("The mission catalogue {} is missing", resource));
    return *std::move(text);
}

/// 0 for a text that is no catalogue. A version that is not a finite float is not a number, and so never the greater.
float versionOf(std::string_view catalogue) {
    const double version = QZMap(Utils::JsonSerializer::Decode(catalogue)).GetDoubleValueForKey("Version", 0);
    // The range is tested before the cast, because casting a double beyond the float range is
    // undefined. A version of 1e39 fails the test, and so does NaN, as comparisons with it are
    // false.
    if (std::abs(version) <= std::numeric_limits<float>::max()) return static_cast<float>(version);
    return std::numeric_limits<float>::quiet_NaN();
}

void openMenu(std::string_view scene) {
    // Does nothing if the active scene is already "MainMenu".
    if (scenes().active().name() != "MainMenu") scenes().load(scene);
}

} // namespace

void SplashLoadingManager::onFirstFrame() {
    if (checkFromLocalRepo) showProgress(0.5f);
}

void SplashLoadingManager::callToCheckLocally() {
    readPackagedCatalogue(shippedCatalogue);
}

void SplashLoadingManager::setLanguage() {
    localisation().setLanguageName(seededLanguage());
}

void SplashLoadingManager::loadScene() {
    showProgress(1);
    openMenu("MainMenuNew");
}

void SplashLoadingManager::IsFileExists(const std::string& file, const std::string& extension) {
    // The same string names the local file and serves as the address to fetch. If the file exists,
    // no download starts, and this call neither reads a catalogue nor opens the menu.
    if (!fileExists(file + "." + extension)) start(download(file));
    logOldLine("{}", fileExists("." + extension));
}

// The address is taken by value because the routine goes on over many frames, long after the
// caller's string may be gone.
Routine SplashLoadingManager::download(std::string address) {
    HttpRequest request(address, limits);
    while (!request.isDone()) {
        showProgress(request.progress());
        co_await nextFrame();
    }
    // The loop can end before the last progress is shown, so it is shown once more here.
    showProgress(request.progress());

    if (request.failed()) {
        readAfterFailure();
    } else {
        logOldLine("QZ :: {}", escaped(request.text(), loggedBytes));
        // Showing a large document, and reading it, each take a good part of a frame.
        co_await nextFrame();
        if (checkFromLocalRepo)
            callToCheckLocally();
        else
            co_await readNewer(request.text());
    }
    openMenu("MainMenu");
}

std::string SplashLoadingManager::getPath(std::string_view name) {
    logOldLine("No local path for {}", name);
    return "";
}

void SplashLoadingManager::showProgress(float progress) {
    if (loadingSlider) loadingSlider->setValue(progress);
}

// The file's existence only chooses between the two packaged catalogues; the file itself is not
// read.
void SplashLoadingManager::readAfterFailure() {
    const std::string path = getPath("Missions");
    if (fileExists(path + ".txt")) {
        readPackagedCatalogue(comparedCatalogue);
        logOldLine("path {}", path);
    } else {
        callToCheckLocally();
        logOldLine(" not exists");
    }
}

Routine SplashLoadingManager::readNewer(std::string fetched) {
    const std::string packaged = packagedText(comparedCatalogue);
    const float version = versionOf(fetched);
    co_await seconds(0.2f);
    logOldLine("ver{}", version);
    // Only a strictly greater version wins. A fetched 1.2 replaces a packaged 1.1 and is recorded,
    // while an equal version, or NaN on either side, keeps the packaged text and leaves the stored
    // version alone.
    if (version > versionOf(packaged)) {
        MissionReader::Instance().ReadFromResources(fetched);
        prefs().setFloat("MissionVersion", version);
    } else {
        MissionReader::Instance().ReadFromResources(packaged);
        logOldLine("here in {}", escaped(packaged));
        logOldLine("here in {}", getPath("Missions"));
    }
}

void readPackagedCatalogue(std::string_view resource) {
    MissionReader::Instance().ReadFromResources(packagedText(resource));
}

std::string GetiPhoneDocumentsPath() {
    std::string path = resourceFolder();
    // Drops the last five characters, or all of a shorter path, so the size cannot wrap below
    // zero. The next line cuts the last folder: "/a/App.app/Data" becomes "/a/App.app", then "/a",
    // and the result is "/a/Documents".
    path.resize(path.size() - std::min<size_t>(5, path.size()));
    return path.substr(0, path.rfind('/')) + "/Documents";
}

} // namespace redoubt
