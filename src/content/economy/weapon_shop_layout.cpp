/*
 * Builds the weapon shop: a showcase with the gun on view, a column of upgrade tracks and a rack
 * of all guns. The guns are real models on two stands far below the world, and a camera on each
 * stand turns them into a picture inside a widget. All three parts hang their objects on one
 * `WeaponsUIController`, whose lists are ordered by gun id or by track. `addWeaponShop` creates
 * that controller first and then runs the three parts.
 */
#include <cmath>

#include "content/economy/economy_screens.h"
#include "content/economy/shop_parts.h"
#include "content/layers.h"
#include "content/weapons/gun_list.h"
#include "economy/store/store_screen.h"
#include "economy/store/weapon_shop.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace redoubt {

using namespace theme;

namespace {

// Across the body, the showcase's 640, the gap of 12 and the tracks' 500 make up its 1152 units.
// The rack fills the same width with 8 cells of 144.
constexpr float gap = 12;
constexpr float showcaseWidth = 640, upperHeight = 396;
constexpr int rackColumns = 8;
const Vec2 rackCell{144, 74};
/// The models stand in the world at this many metres to a canvas unit, far below anything else.
constexpr float metresPerUnit = 0.002f;
// Both cameras see the same layer, so it is the 20 metres between the stands that keep the guns of
// one out of the other's picture.
const Vec3 showcaseSpot{0, -400, 0}, rackSpot{0, -420, 0};

/// Rocks the gun on show, so that it catches the light.
class Sway final : public Component {
    // Turns between -28 and 12 degrees, once to and fro in about 9 seconds.
    void onFrame() override { object().setLocalAngles({-4, 20 * std::sin(realTime() * 0.7f) - 8, 0}); }
};

/// Shows a lock on a gun of the rack until it is bought.
class RackPlace final : public Component {
public:
    // Set this and `lock` right after adding the component, since `onFrame` uses both.
    int gunId = 0;
    Ref<SceneObject> lock;

private:
    void onFrame() override { lock->setActive(!hub().weaponManager->GetIsGunUnlocked(gunId)); }
};

/// A lit stand that is seen from its +x side, in a widget. One canvas unit there is `metresPerUnit` on the stand.
SceneObject& addStand(SceneObject& screen, Vec3 spot, SceneObject& parent, const Placement& place, float distance) {
    SceneObject& stand = screen.addChild("Stand", spot);
    stand.setLayer(layers::showroom);
    // The camera looks back along x at the stand, so z on the stand runs along the canvas's x, and
    // y stays y.
    Camera& camera = stand.addChild("Camera", {distance, 0, 0}, {0, -90, 0}).add<Camera>();
    camera.layers = maskOf(layers::showroom);
    camera.ownLighting = Lighting::studio();
    camera.ownLighting->sunStrength *= 1.4f; // Gunmetal has to stand out against slate.
    // Picks the angle at which the picture's height covers just `place.size.y * metresPerUnit` at
    // the stand. The showcase's 396 units are 0.792 m, which from 2.6 m away takes about 17.3
    // degrees. This is what makes canvas units hold on the stand.
    camera.fieldOfView = 2 * glm::degrees(std::atan(place.size.y * metresPerUnit / 2 / distance));
    // Limits the view to the surroundings of the stand: 0.65 to 5.2 m for the showcase, 3 to 24 m
    // for the rack.
    camera.nearClip = distance / 4;
    camera.farClip = distance * 2;
    image(parent, "", place).picture = camera.showInPicture();
    return stand;
}

/// A gun as large as fits `room`, in canvas units. A short gun stays somewhat smaller than a long one.
void addGun(SceneObject& mount, int gunId, Vec2 room) {
    constexpr float longGun = 0.9f;
    Model& model = mount.addChild("Gun").add<Model>(displayModelOf(gunId)).setGloss(1).setCastsShadows(false);
    // Measured before the model is scaled or the mount sways, as the sums below need the size and
    // centre of the untouched gun.
    const Bounds box = model.bounds();
    // A gun of 0.9 m gets the full width of the room. One of 0.45 m gets 0.775 of it, so 380 of
    // 490 units, instead of being blown up to the same length.
    const float length = room.x * lerp(0.55f, 1.0f, box.size().z / longGun);
    // The smaller factor wins, so a tall gun is limited by the room's height.
    const float scale = std::min(length / box.size().z, room.y / box.size().y) * metresPerUnit;
    model.object().setLocalScale(Vec3(scale));
    // Shifts the gun's centre onto the mount, so that it turns about its middle and not about the
    // model's origin. The offset is scaled along with the model.
    model.object().setLocalPosition((mount.position() - box.centre()) * scale);
}

void addShowcase(const ShopScreen& screen, WeaponsUIController& shop, int gunCount) {
    SceneObject& well = addWell(screen.body, "Showcase", at(anchor::topLeft, {}, {showcaseWidth, upperHeight}));
    addGlow(well, centred({showcaseWidth, 380}), muted);
    SceneObject& stand = addStand(screen.root, showcaseSpot, well, centred({showcaseWidth, upperHeight}), 2.6f);
    // All mounts stand on the same spot, and their order in `guns` is the gun id.
    for (int gunId = 0; gunId < gunCount; ++gunId) {
        SceneObject& mount = stand.addChild("Mount");
        addGun(mount, gunId, {490, 240});
        mount.add<Sway>();
        shop.guns.emplace_back(mount);
    }

    shop.GunName = heading(well, "", alongTop(48, 14, margin), 40, Align::left);
    // Names of guns are shown as they are, in any language.
    shop.GunName->translates = false;
    Button& previous = iconButton(well, "Previous", "back", at(anchor::left, {14, 0}, {48, 64}));
    previous.key = Key::Left;
    previous.clicked.connect(shop, &WeaponsUIController::LeftClicked);
    Button& next = iconButton(well, "Next", "forward", at(anchor::right, {-14, 0}, {48, 64}));
    next.key = Key::Right;
    next.clicked.connect(shop, &WeaponsUIController::RightClicked);

    // The price covers this while the gun is for sale.
    const Placement corner = at(anchor::bottomRight, {-margin, 18}, {200, buttonHeight});
    SceneObject& owned = addWidget(well, "Owned", corner);
    icon(owned, "check", at(anchor::right, {-14, 0}, {26, 26}), green);
    heading(owned, "Owned", inset(12, 8, 50, 8), 24, Align::right, green);
    Button& buy = priceButton(well, "Buy", "cash", 0, corner);
    buy.clicked.connect(shop, &WeaponsUIController::GunBuyClicked);
    shop.purchaseBtn = buy.object();
    shop.purchaseCost = labelOf(buy);
}

UpgradeItemUI& addTrackRow(SceneObject& list, std::string name, const Placement& place) {
    constexpr float left = 16, barWidth = 320;
    SceneObject& tile = card(list, name, place);
    auto& row = tile.add<UpgradeItemUI>();
    caption(tile, std::move(name), at(anchor::topLeft, {left, -7}, {190, 26}));
    row.currentFigure = heading(tile, "", at(anchor::topLeft, {left + barWidth - 130, -6}, {60, 28}), 22, Align::right);
    row.nextFigure =
        heading(tile, "", at(anchor::topLeft, {left + barWidth - 46, -6}, {46, 28}), 22, Align::right, green);
    icon(row.nextFigure->object(), "forward", at(anchor::left, {-18, 0}, {14, 14}), green);

    const Placement track = at(anchor::bottomLeft, {left, 11}, {barWidth, 12});
    // Two bars share one track: the green one for the value after the upgrade lies below, the
    // current one on top. With 0.4 now and 0.55 after, the part from 0.4 to 0.55 stays green.
    row.afterUpgradeVal = bar(tile, track, faded(green, 0.75f));
    row.currentVal = bar(tile, track);
    // The upper bar's own background would hide the green bar, so it is switched off.
    row.currentVal->object().parent()->get<Image>()->setEnabled(false);

    Button& upgrade = priceButton(tile, "Upgrade", "cash", 0, at(anchor::right, {-8, 0}, {136, 44}));
    upgrade.clicked.connect(row, &UpgradeItemUI::upgradeBtnPressed);
    row.upgradeBtn = upgrade.object();
    row.upgradeCost = labelOf(upgrade);
    return row;
}

void addTracks(SceneObject& body, WeaponsUIController& shop) {
    // The order here is the order of the rows in `upgradeItemsArray`. The array's size follows
    // `GunModel::trackCount`, so a surplus name does not compile.
    constexpr const char* names[GunModel::trackCount] = {"Clip size", "Damage",    "Reload time",
                                                         "Zoom",      "Fire rate", "Ammunition"};
    // One gap is added because the last row has none below it. With six tracks the pitch is 402 /
    // 6 = 67 and a row is 61 high, so the last one ends at 5 * 67 + 61 = 396.
    constexpr float rowGap = 6, pitch = (upperHeight + rowGap) / float{GunModel::trackCount};
    SceneObject& list = addWidget(
        body, "Tracks", at(anchor::topRight, {}, {ShopScreen::bodySize.x - showcaseWidth - gap, upperHeight}));
    for (const char* name : names) {
        UpgradeItemUI& row = addTrackRow(
            list, name, alongTop(pitch - rowGap, pitch * static_cast<float>(shop.upgradeItemsArray.size())));
        row.weaponsUI = shop;
        shop.upgradeItemsArray.emplace_back(row);
    }
}

/// Every gun in small, on a tile that picks it. One camera sees them all.
void addRack(const ShopScreen& screen, WeaponsUIController& shop, int gunCount) {
    // Rounds up to whole rows: 8 guns take one row, 9 take two, which is 148 units high.
    const Vec2 size = rackCell * Vec2(rackColumns, (gunCount + rackColumns - 1) / rackColumns);
    SceneObject& rack = addWidget(screen.body, "Rack", at(anchor::bottom, {0, -3}, size));
    // Added before the stand's picture, so that the guns are drawn over their tiles.
    SceneObject& tiles = addWidget(rack, "Tiles");
    // From 12 m away the view is narrow, so the guns at the ends of a row are seen almost straight
    // from the side too.
    SceneObject& stand = addStand(screen.root, rackSpot, rack, centred(size), 12);
    for (int gunId = 0; gunId < gunCount; ++gunId) {
        const Vec2 fromTopLeft = rackCell * (Vec2(gunId % rackColumns, gunId / rackColumns) + 0.5f);
        // Moves the origin to the rack's middle and turns y upwards. In a rack of two rows, gun 9
        // is in column 1 of row 1: (216, 111) from the corner becomes (-360, -37).
        const Vec2 middle{fromTopLeft.x - size.x / 2, size.y / 2 - fromTopLeft.y};
        SceneObject& tile = card(tiles, format("Gun {}", gunId), centred(rackCell - 6.0f, middle));
        image(tile, "ui/glow", inset(), faded(muted, 0.3f));
        tile.add<Button>().clicked.connect(shop, &WeaponsUIController::GunClicked, gunId);
        shop.selectedItem.emplace_back(addHighlight(tile));

        auto& place = tile.add<RackPlace>();
        place.gunId = gunId;
        // Uses the same `middle` as the tile, in metres, which is what keeps the gun over its
        // tile.
        addGun(stand.addChild("Mount", Vec3(0, middle.y, middle.x) * metresPerUnit), gunId, rackCell - 20.0f);
        place.lock = icon(tile, "lock", at(anchor::bottomRight, {-7, 6}, {16, 16}), muted).object();
    }
}

} // namespace

// `store` has to carry a `StoreUIController` already, so the store is built before this screen.
SceneObject& addWeaponShop(SceneObject& parent, SceneObject& store) {
    const ShopScreen screen = addShopScreen(parent, "Weapon shop", "");
    // The screen has no title, so the body takes over that room as well.
    screen.body.get<Widget>()->place(inset(margin));
    auto& shop = screen.root.add<WeaponsUIController>();
    shop.storeScreen = store.get<StoreUIController>();

    const int gunCount = static_cast<int>(readGunModels().size());
    addShowcase(screen, shop, gunCount);
    addTracks(screen.body, shop);
    addRack(screen, shop, gunCount);
    return screen.root;
}

} // namespace redoubt
