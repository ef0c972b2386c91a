/*
 * Sets both mute flags from saved text: only "yes" mutes, and a missing key does not.
 */
#include "battle/control/older_settings.h"

#include "platform/storage/preferences.h"

namespace redoubt {

void GameManager1::onAlive() {
    isMusicMute() = prefs().getString("Music", "no") == "yes";
    isSoundMute() = prefs().getString("Audio", "no") == "yes";
}

} // namespace redoubt
