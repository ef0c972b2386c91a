/*
 * Walks the paired lists `files` and `url`, showing its progress in a text, a bar and one button.
 * `chkFile` takes the entry at `counter`, starts one routine for it and counts it; the routine
 * calls `chkFile` again when it is done, so the walk is a chain of routines and not a loop. A
 * version check may first hand over to an install. A failure in either breaks the chain and offers
 * "Refresh", which begins again at the first file, while a failed catalogue fetch falls back to
 * the packaged one and goes on.
 */
#include "interface/startup/update_checker.h"

#include "foundation/catalogue/mission_reader.h"
#include "foundation/old_lines.h"
#include "interface/startup/catalogue_loader.h"
#include "interface/startup/version_document.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

void StartUp::onFirstFrame() {
    chkFile();
    setTimeScale(1);
}

void StartUp::onFrame() {
    if (input().keyReleased(Key::Escape)) runtime().quit();
}

void StartUp::BtnAction() {
    if (action == "next") {
        scenes().load(1);
    } else if (action == "refresh" && !walking_) {
        counter = 0;
        chkFile();
    }
}

void StartUp::chkFile() {
    // With two files, entries 0 and 1 are started, and the third call finds `counter` at 2 and
    // ends the walk.
    walking_ = counter < std::ssize(files);
    if (!walking_) {
        action = "next";
        labelButton("Continue");
        return;
    }
    fileName = files[counter];
    // `url` must be at least as long as `files`; a missing entry throws here.
    fileURL = url.at(counter);
    // The stored ".xml" alone chooses the route. A fetched catalogue is saved as ".txt", so saving
    // it does not turn its entry into a versioned one.
    const bool versioned = fileExists(getPath(fileName) + ".xml");
    start(versioned ? checkVersion() : downloadCatalogue());
    logOldLine("{}", versioned);
    ++counter;
    action = "refresh";
    logOldLine("started ");
}

std::string StartUp::getPath(std::string_view name) {
    // Also leaves the path, without an extension, in `filePath`.
    return filePath = persistentDataPath().append(name);
}

void StartUp::readingXml(std::string_view text) {
    progress->setText("Version : " + versionText(text).value_or(""));
}

Routine StartUp::checkVersion() {
    HttpRequest request(fileURL, limits);
    co_await waitFor(&request, " Checking Update... ");
    const auto version = versionIn(request.text());
    // Covers both a failed fetch and a reply without a whole number; the log line tells them
    // apart.
    if (!version) {
        stopAfterFailure();
        logOldLine("vdfv {}", request.failed() ? request.error() : "not a version document");
        co_return;
    }
    // A stored 3 and a fetched 4 lead to an install; 4 and 4 count as up to date.
    if (const int stored = prefs().getInt(fileName + "_version"); stored < *version) {
        start(installUpdate());
        logOldLine("now {}\tbefore {}", *version, stored);
    } else {
        showStatus(" Downloaded 100%");
        // Must come before `chkFile`, which counts the next file and would put the bar one file
        // ahead.
        showFilesDone();
        chkFile();
    }
    logOldLine("vdfv {}", escaped(request.text(), loggedBytes));
}

Routine StartUp::installUpdate() {
    HttpRequest request(fileURL, limits);
    co_await waitFor(&request, " Installing Update ");
    logOldLine("{}", request.progress());
    const auto version = versionIn(request.text());
    // The version is read before anything is written, so an unreadable reply cannot replace the
    // stored document.
    if (!version || !writeFile(getPath(fileName) + ".xml", request.text())) {
        showFilesDone();
        stopAfterFailure();
        co_return;
    }
    showStatus(" Successfully Updated ... 100%");
    // Recorded only after the write succeeded. Otherwise a failed write would make the next check
    // believe that the update was in place.
    prefs().setInt(fileName + "_version", *version);
    chkFile();
}

Routine StartUp::downloadCatalogue() {
    HttpRequest request(fileURL, limits);
    co_await waitFor(&request, "");
    // Each step with a large catalogue takes a good part of a frame, and so has a frame of its own.
    const bool isCatalogue = Utils::JsonSerializer::Decode(request.text()).as<JsonTable>() != nullptr;
    co_await nextFrame();
    if (isCatalogue) {
        const std::string path = getPath(fileName) + ".txt";
        logOldLine("vdfv {}", escaped(request.text(), loggedBytes));
        if (fileExists(path)) logOldLine("Exist");
        co_await nextFrame();
        MissionReader::Instance().ReadFromResources(request.text());
        co_await nextFrame();
        // The catalogue is in use either way, and a failure has been logged.
        std::ignore = writeFile(path, request.text());
    } else {
        readPackagedCatalogue("Missions");
    }
    chkFile();
}

// `request` belongs to the calling routine, which must stay suspended here until the wait is over.
Routine StartUp::waitFor(HttpRequest* request, std::string activity) {
    // A frame passes even for a fetch that fails at once, since `chkFile` has yet to count this file.
    do {
        if (!activity.empty()) showStatus(format("{}{}%", activity, request->progress() * 100));
        co_await nextFrame();
    } while (!request->isDone());
}

void StartUp::showStatus(std::string_view words) {
    progress->setText(format("{}/{}{}", counter, files.size(), words));
}

void StartUp::showFilesDone() {
    constexpr float filesOnTheBar = 3;
    // One file done fills a third of the bar, and three fill it.
    bar->setFill(counter / filesOnTheBar);
}

void StartUp::stopAfterFailure() {
    showStatus(" Check your internet connection!");
    // Lets `BtnAction` accept the press that starts the walk over.
    walking_ = false;
    action = "refresh";
    labelButton("Refresh");
}

void StartUp::labelButton(std::string label) {
    ActionButton->object().getInChildren<Text>()->setText(std::move(label));
}

} // namespace redoubt
