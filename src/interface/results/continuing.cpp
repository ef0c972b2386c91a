/*
 * Checks the wallet and requests the video for a continue, telling the player when no video can be
 * had.
 */
#include "interface/results/continuing.h"

#include "economy/adverts/ads_manager.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "interface/popups/popup_manager.h"
#include "platform/core/log.h"

namespace redoubt {

bool canAfford(int cash) {
    // Holding exactly the asked amount is enough.
    if (hub().storeManager->GetTotalCashCount() >= cash) return true;
    logOldLine("Not enough cash");
    return false;
}

void requestContinueVideo(Component& screen, std::function<void(int)> watched) {
    // A false result means that no video was started, so the message appears at once.
    if (!requestVideo(screen, {1, 2}, std::move(watched)))
        showFloatingMessage("Video Not Available!!!", screen.object());
}

} // namespace redoubt
