/*
 * Decides in `step` who gets each frame: a playing clip first, then the wait for focus, and
 * otherwise the game. A request for a clip only sets `placement_`; the clip is made after the
 * game's frame and its outcome is reported once it ends. Reminders go through SavedNotifications
 * and are looked for after a game frame, when the wall clock shows a new second.
 */
#include "platform/host/desktop_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/host/private/house_clip.h"
#include "platform/host/private/notice_corner.h"
#include "platform/host/private/saved_notifications.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

std::optional<std::filesystem::path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as absent, so `dataFolder` goes on to its next
    // choice.
    return value && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

std::chrono::sys_seconds wallSeconds() {
    return std::chrono::floor<std::chrono::seconds>(wallClock());
}

} // namespace

std::filesystem::path DesktopHost::dataFolder() {
    if (const auto data = folderNamedBy("XDG_DATA_HOME")) return *data / "redoubt/";
    if (const auto home = folderNamedBy("HOME")) return *home / ".local/share/redoubt/";
    throw FatalError("There is no folder to keep the save in: set HOME or XDG_DATA_HOME.");
}

bool DesktopHost::isWebLink(std::string_view url) {
    // Unsigned, so that the bytes of UTF-8 from 0x80 up do not count as negative and so as control
    // characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

DesktopHost::DesktopHost() : corner_(std::make_unique<NoticeCorner>()) {}

// Defined here because the unique_ptr members need their types complete.
DesktopHost::~DesktopHost() = default;

void DesktopHost::step(float realSeconds) {
    if (clip_) return stepClip(realSeconds);
    if (absence_) return awaitFocus(realSeconds);

    runtime().step(realSeconds);
    if (placement_)
        clip_ = std::make_unique<HouseClip>();
    else if (input().wantsPointer() && !input().focused())
        absence_ = std::make_unique<SoundInterlude>(SoundClip());
    showDueNotifications();
    if (auto problem = prefs().takeProblem()) corner_->postAlarm(std::move(*problem));
    // After a long stall the notices move on by no more than `longestFrame`.
    corner_->advance(std::min(realSeconds, longestFrame));
}

void DesktopHost::stepClip(float realSeconds) {
    // The clip reads this frame's keys and touches, so the input must begin its frame before
    // `advance`.
    input().beginFrame(realSeconds, screen().size);
    const HouseClip::State state = clip_->advance(std::min(realSeconds, longestFrame));
    if (state == HouseClip::State::playing) return;
    // Both members are cleared before the game is called, so that its answer may ask for another
    // clip. `placement_` is set whenever a clip exists, so it can be read without a test.
    clip_.reset();
    const int placement = *std::exchange(placement_, std::nullopt);
    if (state == HouseClip::State::watched) callGame("VideoHandleAds", std::to_string(placement));
}

void DesktopHost::awaitFocus(float realSeconds) {
    input().beginFrame(realSeconds, screen().size);
    absence_->update();
    if (input().focused()) absence_.reset();
}

void DesktopHost::ShowVideoAD(int placement) {
    // The first request holds until its clip ends; later ones are dropped, and the reward goes to
    // the first placement.
    if (!placement_) placement_ = placement;
}

void DesktopHost::OutGame(int mode) {
    if (mode == 1) runtime().quit();
}

void DesktopHost::schedule(const Notification& notification) {
    SavedNotifications::put(notification, wallSeconds());
}

void DesktopHost::cancelNotification(int id) {
    SavedNotifications::remove(id);
}

void DesktopHost::showDueNotifications() {
    const auto present = wallSeconds();
    const auto before = std::exchange(lastLook_, present);
    // Testing for a difference, not for a later time, keeps the reminders coming when the clock is
    // set back.
    if (before == present) return;
    // Taken on the first look too, before the return below, or the old reminders would turn up a
    // second later.
    const auto due = SavedNotifications::takeDue(present);
    // What fell due while the game was closed had the job of bringing the player back, and they are here.
    if (!before) return;
    for (const Notification& notification : due) notify(notification);
}

void DesktopHost::notify(const Notification& notification) {
    corner_->post(notification);
}

void DesktopHost::openLink(std::string_view url) {
    if (url.empty()) return;
    if (!isWebLink(url)) return logWarning("Only http and https links are opened, not {}", url);
    // SDL needs a zero at the end of the text, which a view does not promise.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) logWarning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace redoubt
