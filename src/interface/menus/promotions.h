#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

class Image;

/// Another game to promote.
struct GameIcons {
    std::string name;
    std::string urlLink;
    Picture icon;
};

/// Holds the games that the menus promote.
class PromotionalSplashScreenController final : public LongLived<PromotionalSplashScreenController> {
public:
    std::vector<GameIcons> featuredGamesList;
    std::vector<GameIcons> hotGamesList;

private:
    void onAlive() override;
};

/// A game's icon, which opens its link.
class GamePromoItem final : public Component {
public:
    Ref<Image> iconImage;

    void SetInitials(const GameIcons& game);
    void Clicked();

private:
    std::optional<GameIcons> gameIconRef;
};

/// Fills the items below its two panels with the promoted games.
class PromotionalSplashUIController final : public Component {
public:
    Ref<SceneObject> splashPromoRoot;
    Ref<SceneObject> gamesPromoRoot;
    bool showFeature = false;
    bool showHotGames = false;

    void SetInitials();
    void ChangeFeaturedImages();

private:
    void onAlive() override;
    void onFirstFrame() override;

    Ref<PromotionalSplashScreenController> refSplashScreen;
    std::vector<Ref<GamePromoItem>> splashPromoItem;
    std::vector<Ref<GamePromoItem>> gamePromoItems;
};

} // namespace redoubt
