#include "content/economy/economy_screens.h"

#include "content/economy/economy_data.h"
#include "content/economy/shop_parts.h"
#include "platform/scene/template.h"

namespace redoubt {

void installEconomy() {
    // Read now, so that a mistake in a file stops the start and not some later screen.
    readOffers();
    readBonusCalendar();
    readWheelSlots();
    readTaskCalendar();
    readAchievements();
    registerTemplate("NotEnoughCashUI", buildNotEnoughPanel);
}

} // namespace redoubt
