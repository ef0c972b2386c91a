/*
 * Announces a reward chosen by its id and credits what goes through the wallet. ShowGift pays out
 * at once, before the popup appears, so OkPressed has nothing left to give: it closes the popup
 * and tells UIController.
 */
#include "interface/popups/gift.h"

#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/core/format.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

void GiftUIController::ShowGift(int id) {
    videoBtn->object().setActive(false);
    isVideoBtn = false;
    okBtn->object().setActive(true);
    withVideoBtnsPanel->setActive(false);
    normalGiftBtnsPanel->setActive(true);
    give(id);
    // Comes last, so the popup opens with its text and buttons already set.
    object().setActive(true);
}

// An id without a case gives nothing and leaves the previous text standing.
void GiftUIController::give(int id) {
    StoreManager& wallet = *hub().storeManager;
    switch (id) {
        case 1:
        case 2:
            text->setText("Congratulation, you have been awarded with an extra Medipack");
            wallet.GiveMediPack(1);
            break;
        case 3:
            text->setText("Congratulation, you have been awarded with 500 Cash");
            wallet.addCash(500);
            break;
        case 5: {
            // Drawn once and kept, so that the number in the text is the number given.
            const int grenades = dice().whole(1, 3);
            text->setText(format("Congratulation, you have been awarded with {} extra Gernades", grenades));
            wallet.GiveGernades(grenades);
            break;
        }
        case 4:
        case 6: text->setText("Congratulation, Sniper Unlocked!!"); break;
        case 7: text->setText("Congratulation, Rocket Launcher Unlocked!!"); break;
    }
}

void GiftUIController::ShowGiftAfterVideo(int id) {
    defaultId = id;
    object().setActive(true);
}

void GiftUIController::OkPressed() {
    // Deactivation sets defaultId back to 0, so it is already cleared when GiftCB runs.
    object().setActive(false);
    findFirst<UIController>()->GiftCB();
}

} // namespace redoubt
