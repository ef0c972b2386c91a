/*
 * Builds the store in two versions: one in the menu that leads on to a battle, and one in a battle
 * that leads back. Both create a `ShopScreen` and hand it to a `StoreBuilder`, which puts the
 * controller on the root, adds the tabs with their empty pages, fills the pages and returns the
 * controller for the settings that differ. What is built is also filed in the controller's lists
 * by page or by offer index, and clicks carry the same index back, so the order of those lists
 * matters.
 */
#include "content/economy/economy_data.h"
#include "content/economy/economy_screens.h"
#include "content/economy/shop_parts.h"
#include "economy/store/store_screen.h"
#include "economy/wallet/store_manager.h"
#include "interface/startup/battle_loading.h"
#include "platform/core/format.h"

namespace redoubt {

using namespace theme;

namespace {

/// The store reopens on page 1, so that is the page of the first tab.
enum Page { armourPage, medicalPage, missilePage, airStrikePage, pageCount };

// Four tabs take 4 * 90 + 3 * 12 = 396 of the body's 480 units of height. The button at the bottom
// takes 66 more, which leaves 18 between them.
constexpr float tabWidth = 264, tabHeight = 90, gap = 12;
constexpr float shelfHeight = 128;

/// Keeps a text at a balance of the wallet, where there is no top bar to show it.
class BalanceReadout final : public Component {
public:
    // Takes a const getter of `StoreManager`, so that one class serves both coins and cash.
    explicit BalanceReadout(int (StoreManager::*balance)() const) : balance_(balance) {}

private:
    // The balance is read anew on every frame, so a purchase shows up without a signal from the
    // wallet.
    void onFrame() override { object().get<Text>()->setText((*StoreManager::ins().*balance_)()); }

    int (StoreManager::*balance_)() const;
};

// Lives just long enough to build one screen. It refers to scene objects, not to the `ShopScreen`
// itself. Call `build` once, since a second call would add all the tabs again.
class StoreBuilder {
public:
    explicit StoreBuilder(const ShopScreen& screen) : body_(screen.body), store_(screen.root.add<StoreUIController>()) {
        // `addTab` writes by page number, and the tabs are added in another order than the pages
        // are numbered, so the slots have to exist beforehand.
        store_.storeScreens.resize(pageCount);
        store_.selectedPanel.resize(pageCount);
        store_.storeScreenId = medicalPage;
    }

    StoreUIController& build(std::string continueText, std::string_view continueIcon) {
        const StoreOffers offers = readOffers();
        // The order of these calls is the order of the tabs from the top, which is independent of
        // `Page`. Armour gets no stock count, so its title keeps the full height of the tab.
        store_.mediPackTotalCount = addStock(addTab(medicalPage, "Medical packs", "economy/medkit"));
        addTab(armourPage, "Armour", "economy/armour_2");
        store_.missilePackTotalCount = addStock(addTab(missilePage, "Missiles", "economy/missile"));
        store_.airStrikePackTotalCount = addStock(addTab(airStrikePage, "Air strikes", "economy/air_strike"));

        // These look their page up in `storeScreens`, so they have to come after the `addTab`
        // calls that create the pages.
        addMedicalPage(offers.medicalPacks);
        addArmourPage(offers.armour);
        addPackPage(missilePage, "economy/missile", "Extra rockets for the launcher of a vehicle or a mounted gun.",
                    offers.missiles, &StoreUIController::MissilePackClicked);
        addPackPage(airStrikePage, "economy/air_strike", "Calls in bombers on the enemy's position.", offers.airStrikes,
                    &StoreUIController::AirStrikePackClicked);

        Button& go = withKey(
            primaryButton(body_, std::move(continueText), at(anchor::bottomLeft, {}, {tabWidth, 66}), continueIcon),
            Key::Enter);
        go.clicked.connect(store_, &StoreUIController::ContinuePressed);
        store_.continueBtn = go.object();
        return store_;
    }

private:
    /// Returns the tab's title.
    Text& addTab(Page page, std::string name, std::string_view picture) {
        // The tabs go down in steps of 90 + 12 units: the first lies at 0, the second at -102, the
        // fourth at -306. `name` is needed twice more below, so it is moved from only in the last
        // line.
        SceneObject& tab =
            card(body_, name, at(anchor::topLeft, {0, -tabs_++ * (tabHeight + gap)}, {tabWidth, tabHeight}));
        tab.add<Button>().clicked.connect(store_, &StoreUIController::MainScreenitemClicked, page);
        store_.selectedPanel[page] = addHighlight(tab);
        // Insets go left, bottom, right, top, so the page gets the room to the right of the tabs.
        store_.storeScreens[page] = addWidget(body_, name + " page", inset(tabWidth + margin, 0, 0, 0));
        icon(tab, picture, at(anchor::left, {10, 0}, {60, 60}));
        return heading(tab, std::move(name), inset(titleIndent, 0, 10, 0), 23, Align::left);
    }

    // Gives a tab a second line and returns the text of its number. The tab is found as the parent
    // of its title, so the title has to stay a direct child of the tab.
    static Text& addStock(Text& tabTitle) {
        SceneObject& tab = *tabTitle.object().parent();
        // Lifts the title off the lowest 42 units, where the caption now stands: it starts at 16
        // and is 26 high.
        tabTitle.widget().place(inset(titleIndent, 42, 10, 14));
        caption(tab, "In stock", at(anchor::bottomLeft, {titleIndent, 16}, {104, 26}));
        return heading(tab, "0", at(anchor::bottomRight, {-16, 14}, {52, 30}), 26, Align::right, amber);
    }

    /// Leaves the longer names of the tabs, such as "Trousses de soins", room at their full size or nearly.
    static constexpr float titleIndent = 78;
    // The medical and armour pages share these places, so picture, name and button stay put when
    // the player changes the offer or the page.
    static inline const Placement stand = centredAt(anchor::left, {200, 0}, {290, 290});
    static inline const Placement namePlace = at(anchor::topLeft, {410, -28}, {426, 48});
    static inline const Placement actionPlace = at(anchor::bottomRight, {-28, 28}, {236, 62});

    /// The upper part of a page, with the chosen offer. Returns the text of its one figure.
    static Text& describe(SceneObject& showcase, std::string description, std::string figure) {
        // The glow has the same centre as `stand`, and the texts form a column from 410 on.
        // Counted from the bottom, the buy button ends at 28 + 62 = 90, the dividing line lies at
        // 110 and the figure starts at 120.
        addGlow(showcase, centredAt(anchor::left, {200, 0}, {400, 336}));
        paragraph(showcase, std::move(description), at(anchor::topLeft, {410, -84}, {426, 80}), 20, Align::topLeft,
                  muted);
        image(showcase, "", at(anchor::bottomLeft, {410, 110}, {426, 1}), edge);
        caption(showcase, std::move(figure), at(anchor::bottomLeft, {410, 120}, {260, 44}));
        return heading(showcase, "", at(anchor::bottomRight, {-28, 120}, {150, 44}), 40, Align::right, amber);
    }

    // Ends one gap above the shelf, which takes the lowest `shelfHeight` units of the page.
    static SceneObject& addShowcase(SceneObject& page) {
        return addWell(page, "Showcase", inset(0, shelfHeight + gap, 0, 0));
    }

    static Text& addCost(SceneObject& showcase) {
        return addPrice(showcase, "cash", 0, at(anchor::bottomLeft, {410, 38}, {170, 42}));
    }

    // Fills two lists in step: for offer `index`, `mediItemsBig` holds the heap in the showcase
    // and `mediSelectedItem` the highlight of the tile, and a click on the tile passes that
    // `index`.
    void addMedicalPage(const std::vector<Offer>& offers) {
        SceneObject& page = *store_.storeScreens[medicalPage];
        SceneObject& showcase = addShowcase(page);
        store_.mediPackSingleValue =
            describe(showcase, "Restores all of your health in the middle of a battle.", "Quantity");
        heading(showcase, "Medical packs", namePlace, 38, Align::left);
        store_.mediPackSingleCost = addCost(showcase);
        primaryButton(showcase, "Buy", actionPlace, "store")
            .clicked.connect(store_, &StoreUIController::MediPackBuyClicked);

        SceneObject& shelf = addWidget(page, "Shelf", alongBottom(shelfHeight));
        const int count = static_cast<int>(offers.size());
        for (int index = 0; index < count; ++index) {
            const Offer& offer = offers[index];
            // The big heaps share one place, so they overlap if more than one is active.
            store_.mediItemsBig.emplace_back(addHeap(showcase, "economy/medkit", offer.amount, stand));
            SceneObject& tile = card(shelf, format("Offer {}", index), column(index, count, gap));
            tile.add<Button>().clicked.connect(store_, &StoreUIController::MediPackClicked, index);
            store_.mediSelectedItem.emplace_back(addHighlight(tile));
            addHeap(tile, "economy/medkit", offer.amount, at(anchor::left, {20, 0}, {104, 104}));
            heading(tile, format("X {}", offer.amount), at(anchor::left, {150, 20}, {110, 40}), 34, Align::left);
            addPrice(tile, "cash", offer.price, at(anchor::left, {150, -22}, {110, 28}));
        }
    }

    void addArmourPage(const std::vector<Offer>& offers) {
        SceneObject& page = *store_.storeScreens[armourPage];
        SceneObject& showcase = addShowcase(page);
        store_.armourSingleValue =
            describe(showcase, "Takes hits in your place. Put it on during a battle; it lasts for that battle only.",
                     "Strength");
        store_.armourPackSingleCost = addCost(showcase);

        Button& action = primaryButton(showcase, "Equip", actionPlace, "armour");
        action.object().setName("Buy");
        action.clicked.connect(store_, &StoreUIController::ArmourPackBuyClicked);
        // Relies on the button's picture being a child with the name "Icon".
        store_.armourEquipBtnNew = action.object().findChild("Icon")->get<Image>();
        store_.armourEquipBtnNew->color = ink;
        // Pictures and texts are listed in the same order: shield with "Equip", check with
        // "Equipped", store with "Buy". Reorder both lists or neither.
        store_.armourEquippedTextures = {iconPicture("shield"), iconPicture("check"), iconPicture("store")};
        Text& equip = labelOf(action);
        store_.armourEquppedText = {equip.object()};
        // These texts take the place and size of the button's own label. The three overlap, so one
        // can replace another without a shift.
        for (const char* words : {"Equipped", "Buy"}) {
            store_.armourEquppedText.emplace_back(
                heading(action.object(), words, equip.widget(), equip.style().size, Align::centre, ink).object());
        }

        SceneObject& shelf = addWidget(page, "Shelf", alongBottom(shelfHeight));
        const int count = static_cast<int>(offers.size());
        for (int index = 0; index < count; ++index) {
            // The pictures are numbered like the offers, starting at `economy/armour_0`, so a new
            // or moved offer needs its picture renumbered to match.
            const std::string picture = format("economy/armour_{}", index);
            // Picture and name hang on one object, so both switch together. The medical page has
            // one name for all its offers and needs no such group.
            SceneObject& shown = addWidget(showcase, offers[index].name);
            icon(shown, picture, stand);
            heading(shown, offers[index].name, namePlace, 38, Align::left);
            store_.armourItemsBig.emplace_back(shown);

            SceneObject& tile = card(shelf, format("Offer {}", index), column(index, count, gap));
            tile.add<Button>().clicked.connect(store_, &StoreUIController::ArmourPackClicked, index);
            store_.armourSelectedItem.emplace_back(addHighlight(tile));
            icon(tile, picture, at(anchor::left, {8, 0}, {96, 96}));
            store_.armourEquipBtns.emplace_back(icon(tile, "store", at(anchor::left, {110, 20}, {30, 30}), amber));
            addPrice(tile, "cash", offers[index].price, at(anchor::left, {110, -22}, {90, 26}));
        }
    }

    // Nothing has to be chosen first on these pages: the price button of a pack calls `buy` with
    // the index of its offer.
    void addPackPage(Page id, std::string_view picture, std::string description, const std::vector<Offer>& offers,
                     void (StoreUIController::*buy)(int)) {
        constexpr float noteHeight = 60;
        SceneObject& page = *store_.storeScreens[id];
        label(addWell(page, "Note", alongTop(noteHeight)), std::move(description), inset(margin, 0, margin, 0), 20,
              Align::centre, muted);

        SceneObject& shelf = addWidget(page, "Shelf", inset(0, 0, 0, noteHeight + gap));
        const int count = static_cast<int>(offers.size());
        for (int index = 0; index < count; ++index) {
            SceneObject& tile = card(shelf, "Pack", column(index, count, gap));
            // The centre lies half the glow's size below the top, 276 / 2 = 138, so the glow just
            // reaches the tile's upper edge. The heap shares this centre.
            addGlow(tile, centredAt(anchor::top, {0, -138}, {276, 276}));
            addHeap(tile, picture, offers[index].amount, centredAt(anchor::top, {0, -138}, {220, 220}));
            heading(tile, format("X {}", offers[index].amount), alongBottom(50, 96), 44);
            Button& price = secondaryButton(tile, std::to_string(offers[index].price),
                                            at(anchor::bottom, {0, margin}, {150, 60}), "coin");
            // Here the button is called "Offer 0" and so on, while the other pages give that name
            // to the tile. On all pages it thus belongs to the object that takes the click.
            price.object().setName(format("Offer {}", index));
            price.clicked.connect(store_, buy, index);
        }
    }

    SceneObject& body_;
    StoreUIController& store_;
    // Counts the tabs added so far, which gives the next one its height on the screen.
    float tabs_ = 0;
};

} // namespace

SceneObject& addMenuStore(SceneObject& parent, LoadingGamePlay& battleLoader) {
    const ShopScreen screen = addShopScreen(parent, "Store", "Store");
    // The builder is gone after this statement, but the controller that `build` returns belongs to
    // the screen's root.
    StoreBuilder(screen).build("To battle", "play").loadingGamePlay = battleLoader;
    return screen.root;
}

SceneObject& addBattleStore(SceneObject& parent) {
    const ShopScreen screen = addShopScreen(parent, "Store", "Store");
    // The backdrop is added after the panel and would cover it, so the panel is made the last
    // child again.
    backdrop(screen.root, "Shade");
    screen.panel.makeLastChild();
    screen.panel.get<Widget>()->position = {};
    // Stands to the left of the cash chip: 162 is that chip's width of 150 plus a gap of 12.
    currencyChip(screen.panel, "coin", at(anchor::topRight, {-margin - 162, -18}, {150, 40}))
        .object()
        .add<BalanceReadout>(&StoreManager::GetTotalCoinsCount);
    currencyChip(screen.panel, "cash", at(anchor::topRight, {-margin, -18}, {150, 40}))
        .object()
        .add<BalanceReadout>(&StoreManager::GetTotalCashCount);
    StoreBuilder(screen).build("Back", "back").isGamePlay = true;
    return screen.root;
}

} // namespace redoubt
