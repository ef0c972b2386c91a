/*
 * Gives the economy's screens one place to play sounds, announce wallet changes and switch what is
 * shown.
 */
#include "economy/feedback.h"

#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/scene/find.h"

namespace redoubt::feedback {

namespace {

// Taking the sound as a member pointer lets the three sound functions share one check for a
// missing controller.
void play(void (SoundController::*sound)()) {
    if (SoundController* sounds = hub().soundController.get()) (sounds->*sound)();
}

} // namespace

void purchase() {
    play(&SoundController::PlayStoreProduct);
}

void claim() {
    play(&SoundController::PlayClaimSound);
}

void gift() {
    play(&SoundController::PlayGiftPopUp);
}

void walletChanged() {
    hub().eventManager->UpdateStoreUI();
}

void showMainMenu() {
    if (const auto switcher = findFirst<UIScreensHandler>()) switcher->setScreen(MenuScreen::mainMenu);
}

void showOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    // An index outside the list, such as -1, hides all the objects.
    for (int each = 0; each < std::ssize(objects); ++each) objects[each]->setActive(each == index);
}

} // namespace redoubt::feedback
