/*
 * Fills menu items with games to promote and opens a game's link when its item is clicked. One
 * long-lived object holds the game lists and registers itself in the hub. The panel collects its
 * items when it comes alive, then fetches that object on its first frame and fills them.
 */
#include "interface/menus/promotions.h"

#include "foundation/game_controller.h"
#include "platform/host/host.h"
#include "platform/scene/runtime.h"
#include "platform/ui/image.h"

namespace redoubt {
namespace {

void fill(const std::vector<Ref<GamePromoItem>>& items, const std::vector<GameIcons>& games) {
    // Stops at the shorter list: with 5 items and 3 games, the last 2 items are left untouched.
    for (size_t i = 0; i < std::min(items.size(), games.size()); ++i) items[i]->SetInitials(games[i]);
}

} // namespace

void PromotionalSplashScreenController::onAlive() {
    if (keepFirstCopy()) hub().promotionalSplashes = *this;
}

void GamePromoItem::SetInitials(const GameIcons& game) {
    // Keeps a copy, so a click does not depend on the source list.
    gameIconRef = game;
    iconImage->picture = game.icon;
}

void GamePromoItem::Clicked() {
    if (gameIconRef) host().openLink(gameIconRef->urlLink);
}

void PromotionalSplashUIController::SetInitials() {
    if (!refSplashScreen) return;
    fill(splashPromoItem, refSplashScreen->featuredGamesList);
    fill(gamePromoItems, refSplashScreen->hotGamesList);
}

void PromotionalSplashUIController::ChangeFeaturedImages() {
    const auto& featured = refSplashScreen->featuredGamesList;
    // Replaces only the first item; the draw can repeat the game already shown.
    if (!splashPromoItem.empty() && !featured.empty()) splashPromoItem.front()->SetInitials(dice().pick(featured));
}

void PromotionalSplashUIController::onAlive() {
    splashPromoItem = splashPromoRoot->getAllInChildren<GamePromoItem>();
    if (gamesPromoRoot) gamePromoItems = gamesPromoRoot->getAllInChildren<GamePromoItem>();
}

void PromotionalSplashUIController::onFirstFrame() {
    if (!showFeature) splashPromoRoot->setActive(false);
    if (!showHotGames && gamesPromoRoot) gamesPromoRoot->setActive(false);
    refSplashScreen = hub().promotionalSplashes;
    SetInitials();
    // The refresh reads refSplashScreen unchecked, so it is scheduled only when that is set.
    if (showFeature && refSplashScreen)
        callRepeating(4, 3, "ChangeFeaturedImages", &PromotionalSplashUIController::ChangeFeaturedImages);
}

} // namespace redoubt
