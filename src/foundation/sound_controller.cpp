/*
 * Publishes one audio service through hub() and tests the music or sound setting at the moment of
 * each request. A request made while its setting is off is dropped, not queued, so music needs a
 * new call once it is allowed.
 */
#include "foundation/sound_controller.h"

#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void SoundController::onAlive() {
    audio = object().get<AudioSource>();
    if (keepFirstCopy()) hub().soundController = *this;
}

void SoundController::PlayMainMenuMusic() {
    // Set only after a real start: effects share this source, so with music off their loudness
    // must not change.
    if (playMusic(mainMenuBg)) audio->volume = 0.9f;
}

void SoundController::PlayIntroMusic() {
    playMusic(IntroBg);
}

void SoundController::PlayInGameMusic() {
    if (playMusic(inGameBgMusic)) audio->volume = 0.6f;
}

void SoundController::StopIntroMusic() {
    // Needed even with music off, when playMusic returns before it touches the source and would
    // leave the intro clip in place.
    audio->clip = mainMenuBg;
    playMusic(mainMenuBg);
}

void SoundController::StopMusic() {
    audio->stop();
}

void SoundController::PlayGivenSound(SoundClip clip) {
    if (clip && Constants::isSoundOn()) audio->playOneShot(clip, dice().between(0.8f, 1));
}

void SoundController::playVoice(int id, Ref<AudioSource> source) {
    if (id < 0 || id >= std::ssize(voices) || !Constants::isSoundOn()) return;
    if (source)
        source->playOneShot(voices[id]);
    else
        audio->playOneShot(voices[id], 0.9f);
}

bool SoundController::playMusic(SoundClip music) {
    if (!Constants::isMusicOn()) return false;
    audio->clip = music;
    audio->play();
    return true;
}

void SoundController::playEffect(SoundClip clip, float volumeScale) {
    if (Constants::isSoundOn()) audio->playOneShot(clip, volumeScale);
}

void playButtonClick() {
    if (const Ref<SoundController> sound = hub().soundController) sound->PlayButtonClick();
}

} // namespace redoubt
