#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

/// The audio service: the music, and the effects and voice lines that screens and the battle ask for, each only
/// while its setting is on. They share one source, so the music's volume scales the effects too.
class SoundController final : public LongLived<SoundController> {
public:
    SoundClip buttonClickClip;
    SoundClip mainMenuBg;
    SoundClip IntroBg;
    SoundClip inGameBgMusic;
    SoundClip gameOverClip;
    SoundClip consumeStoreProduct;
    SoundClip claimProduct;
    SoundClip giftPopUp;
    SoundClip gameOverVoice;
    SoundClip collectStar;
    SoundClip alertAnimalClip;
    SoundClip blastClip;
    SoundClip typeWriterTick;
    SoundClip gunCollectSound;
    std::vector<SoundClip> voices;
    Ref<AudioSource> audio;

    void PlayMainMenuMusic();
    void PlayIntroMusic();
    void PlayInGameMusic();
    void StopIntroMusic();
    void StopMusic();

    void PlayButtonClick() { playEffect(buttonClickClip); }
    void PlayGameOver() { playEffect(gameOverClip); }
    void PlayGameOverVoice() { playEffect(gameOverVoice); }
    void PlayStoreProduct() { playEffect(consumeStoreProduct); }
    void PlayGiftPopUp() { playEffect(giftPopUp); }
    void PlayClaimSound() { playEffect(claimProduct); }
    void PlayCollectStar() { playEffect(collectStar); }
    void PlayAnimalAlert() { playEffect(alertAnimalClip, 0.35f); }
    void PlayBlastSound() { playEffect(blastClip); }
    void PlayTypeWriterSound() { playEffect(typeWriterTick); }
    void PlayGunCollectSound() { playEffect(gunCollectSound); }
    void PlayGivenSound(SoundClip clip);
    /// On the service's own source when none is given. An id that names no line plays nothing.
    void playVoice(int id, Ref<AudioSource> source = {});

private:
    void onAlive() override;
    bool playMusic(SoundClip music);
    void playEffect(SoundClip clip, float volumeScale = 1);
};

/// The click that every menu button makes; silent where there is no audio service.
void playButtonClick();

} // namespace redoubt
