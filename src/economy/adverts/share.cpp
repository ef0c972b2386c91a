/*
 * Hands the game's name and link to the host's share sheet, and only logs where the host has no
 * share class.
 */
#include "economy/adverts/share.h"

#include "foundation/constants.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace redoubt {

void Share::onFirstFrame() {
    describeGame();
    logOldLine(host().hasShareClass() ? "sharePluginClass is not null" : "sharePluginClass is null");
}

void Share::describeGame() {
    title = Constants::GAME_NAME;
    content = Constants::RATE_US_LINK;
}

void Share::CallShare(std::string_view headline, std::string_view subject, std::string_view text) {
    logOldLine("share call start");
    if (host().hasShareClass()) host().share(headline, subject, text);
    logOldLine("share call end");
}

void Share::CallToShare() {
    // Both fields are filled again, so text put into them since the first frame is not what gets
    // shared.
    describeGame();
    CallShare(title, "Amazing", content);
}

} // namespace redoubt
