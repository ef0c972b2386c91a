/*
 * Plays music, effects and voices through one SoundController and compares the names and volumes
 * that audio() reports as sounding. The mute flags in Constants are set before the play calls they
 * should affect. The last test opens another scene with a second copy and expects the first to
 * remain the hub's controller.
 */
#include "foundation/sound_controller.h"

#include "content/sound_service.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/audio/audio.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

class SoundControllerTest : public RuntimeTest {
protected:
    SoundController& sound = *instantiate({"Sound", buildSoundService}).get<SoundController>();
};

TEST_F(SoundControllerTest, TheMusicsVolumeScalesEffectsAndVoicesOnTheSameSource) {
    sound.PlayMainMenuMusic();
    sound.PlayInGameMusic();
    sound.PlayAnimalAlert();
    sound.playVoice(16);
    sound.playVoice(3, spawn<AudioSource>());
    sound.playVoice(17);
    sound.playVoice(-1);
    EXPECT_THAT(
        audio().sounding(),
        ElementsAre(FieldsAre("music/battle", FloatEq(0.6f)), FieldsAre("interface/alert", FloatEq(0.6f * 0.35f)),
                    FieldsAre("voices/line_16", FloatEq(0.6f * 0.9f)), FieldsAre("voices/line_3", FloatEq(1))));
}

TEST_F(SoundControllerTest, EachSettingSilencesOnlyItsOwnKind) {
    Constants::setSound(1);
    sound.PlayButtonClick();
    sound.PlayGivenSound(sound.blastClip);
    sound.playVoice(0);
    sound.PlayMainMenuMusic();
    EXPECT_THAT(audio().sounding(), ElementsAre(FieldsAre("music/menu", FloatEq(0.9f))));

    Constants::setSound(0);
    Constants::setMusic(1);
    // The menu music began while music was still allowed, so it has to be stopped here before the
    // list can be empty.
    sound.StopMusic();
    sound.PlayInGameMusic();
    sound.PlayIntroMusic();
    sound.StopIntroMusic();
    EXPECT_THAT(audio().sounding(), IsEmpty());
    sound.PlayButtonClick();
    EXPECT_THAT(audio().sounding(), ElementsAre(FieldsAre("interface/click", FloatEq(0.9f))));
}

TEST_F(SoundControllerTest, TheFirstCopyPlaysOnThroughLaterScenes) {
    sound.PlayMainMenuMusic();
    openScene([](Scene& scene) { buildSoundService(scene.create("Second")); });
    // Running one second past the clip's length means that music still playing must have looped.
    runFor(sound.mainMenuBg.length() + 1);
    EXPECT_EQ(hub().soundController.get(), &sound);
    EXPECT_FALSE(findByName("Second"));
    EXPECT_TRUE(sound.audio->isPlaying());
}

} // namespace
} // namespace redoubt
