/*
 * Slides in the briefing before a battle and types text out letter by letter. The panel keeps its
 * description and level number hidden until the top bar has dropped into place, then shows both.
 * The typewriter works by itself on the Text of its own object, starting over at each activation.
 */
#include "interface/popups/briefing.h"

#include "battle/player/touch_look.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/sensitivity_slider.h"
#include "platform/scene/find.h"
#include "platform/ui/localisation.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "platform/ui/utf8.h"

namespace redoubt {

void LevelDescriptionPanel::setDescription(std::string text) {
    descriptionText->setText(std::move(text));
    levelHeading->setText(hub().SelectedLevel);
}

void LevelDescriptionPanel::sensitivityChanged() {
    storeSensitivity(*sensitivity);
}

void LevelDescriptionPanel::onAlive() {
    descriptionText->object().setActive(false);
    levelNumberScale->object().setActive(false);
}

void LevelDescriptionPanel::onFirstFrame() {
    showSensitivity(*sensitivity);
    playTweens(*this,
               {tween::moveY(*topBar, -125, 0.8f, Ease::outBounce).then([this] { showDescription(); }),
                tween::moveX(*levelNumber, 0, 0.6f), tween::pause(1.2f), tween::moveX(*tapToContinue, 350, 0.7f)});
}

void LevelDescriptionPanel::showDescription() {
    descriptionText->object().setActive(true);
    levelNumberScale->object().setActive(true);
    playTweens(*this, {tween::move(*levelNumberScale, {65, levelNumber->position.y}, 0.6f)});
}

void LevelDescriptionPanel::onDeactivate() {
    // Passes a sensitivity changed on the slider to the look controls once the panel closes.
    for (const auto& look : findAll<MouseLooking>()) look->setSettingsSensitivity();
}

void typewriter::onAlive() {
    // PlayText uses the controller without a check, so this switch has to be off when there is
    // none.
    if (!hub().soundController) playSound = false;
}

void typewriter::onActivate() {
    txt = object().get<Text>();
    // Hides the full text during the delay, before typing starts.
    txt->setEnabled(false);
    start(PlayText());
}

void typewriter::onDeactivate() {
    // Hiding cuts the typing short, so the whole text is put back. An empty story means that
    // typing hasn't begun and the text is still whole.
    if (shouldStoreLocal && txt && !story.empty()) txt->setText(story);
}

Routine typewriter::PlayText() {
    co_await seconds(delay);
    story = txt->text();
    txt->setText("");
    txt->setEnabled(true);

    const std::string words = localisation().translate(story);
    for (std::string_view rest = words; !rest.empty();) {
        takeCharacter(rest);
        // Shows all but what is left in rest. With "Go on", one letter taken leaves 4 of 5 bytes,
        // so the first byte shows; cutting between characters keeps longer UTF-8 letters intact.
        txt->setTranslatedText(words.substr(0, words.size() - rest.size()));
        if (playSound) hub().soundController->PlayTypeWriterSound();
        co_await seconds(0.05f);
    }
    // Puts back the untranslated text, which the next activation reads and translates afresh.
    txt->setText(story);
}

} // namespace redoubt
