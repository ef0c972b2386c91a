#pragma once

// Cash for watching one of the advert facade's videos, which the top bar and the main menu both offer.
namespace redoubt {

class Component;

constexpr int freeCashReward = 500;

/// False, after telling the player, when no network has a video. One that is watched ends in `payForVideo`.
bool requestFreeCashVideo(Component& asker);
/// Adds the cash, and opens the reward window.
void payForVideo();

} // namespace redoubt
