/*
 * Equips the given object with a looping audio source and a SoundController, then assigns the
 * controller's clips by name. Single sounds have a field each, while voice lines go into a list in
 * numbered order.
 */
#include "content/sound_service.h"

#include "foundation/sound_controller.h"
#include "platform/core/format.h"

namespace redoubt {

void buildSoundService(SceneObject& object) {
    // Must match the numbered clips: 17 asks for voices/line_0 to voices/line_16, and a line's
    // number is also its index in voices.
    constexpr int voiceLines = 17;

    object.add<AudioSource>().loop = true;
    auto& sound = object.add<SoundController>();
    sound.mainMenuBg = SoundClip("music/menu");
    sound.IntroBg = SoundClip("music/intro");
    sound.inGameBgMusic = SoundClip("music/battle");
    sound.gameOverClip = SoundClip("music/defeat");
    sound.gameOverVoice = SoundClip("voices/game_over");
    sound.buttonClickClip = SoundClip("interface/click");
    sound.consumeStoreProduct = SoundClip("interface/purchase");
    sound.claimProduct = SoundClip("interface/claim");
    sound.giftPopUp = SoundClip("interface/gift");
    sound.collectStar = SoundClip("interface/star");
    sound.alertAnimalClip = SoundClip("interface/alert");
    sound.typeWriterTick = SoundClip("interface/type_tick");
    sound.blastClip = SoundClip("explosions/barrel");
    sound.gunCollectSound = SoundClip("pickups/gun");
    for (int line = 0; line < voiceLines; ++line) sound.voices.emplace_back(format("voices/line_{}", line));
}

} // namespace redoubt
