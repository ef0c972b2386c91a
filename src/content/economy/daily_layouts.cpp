/*
 * Builds two hidden screens, the daily bonus and the prize wheel, out of the shared shop parts.
 * Each screen function makes the window, adds a controller to its root, and passes that controller
 * through helpers which create widgets and store them in its fields. Texts that depend on the
 * player's state are created empty, and button clicks go back to the controller. The prizes on the
 * wheel are laid out from the slots that readWheelSlots returns, so picture, number and angle come
 * from the same data.
 */
#include "content/economy/economy_data.h"
#include "content/economy/economy_screens.h"
#include "content/economy/shop_parts.h"
#include "economy/daily/daily_bonus_screen.h"
#include "economy/daily/free_spin.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"

namespace redoubt {

using namespace theme;

namespace {

constexpr float gap = 12;
// Shared by today's card and the notices under it, so that both stay in one column; the coming
// days start a margin to the right of it.
constexpr float todayWidth = 372;
constexpr float wheelSize = 548;

/// In order of prize id.
constexpr const char* prizePictures[WheelPrize::count] = {"economy/cash",   "economy/armour_0", "economy/cash",
                                                          "economy/medkit", "economy/medkit",   "economy/spin",
                                                          "economy/coins",  "economy/coins"};

// The order is that of the amounts in readBonusCalendar: cash, coins, medical packs, spins. A new
// kind of reward needs its place in both lists.
std::vector<Picture> bonusPictures() {
    return {Picture("economy/cash"), Picture("economy/coins"), Picture("economy/medkit"), Picture("economy/spin")};
}

/// `scale` is 1 for the days to come.
DailyBonusRewardItemUI& addDay(SceneObject& tile, float scale, Color dayColor) {
    // All sizes but the gap follow `scale`: at 1.7, today's picture is 124 * 1.7 = 210.8 units
    // wide and its amount is lettered at 32 * 1.7 = 54.4.
    auto& day = tile.add<DailyBonusRewardItemUI>();
    day.rewardImages = bonusPictures();
    day.dayText = heading(tile, "", alongTop(32 * scale, 10 * scale, gap), 22 * scale, Align::centre, dayColor);
    day.rewardImg = icon(tile, "economy/cash", centred(Vec2(124 * scale), {0, 4 * scale}));
    day.rewardVal = heading(tile, "", alongBottom(40 * scale, 10 * scale, gap), 32 * scale);
    return day;
}

// Fills listOfItemUI with seven tiles: today's first, then the coming days, row by row from the
// left. The position in the list is what tells the days apart, so the order of creation matters.
void addCalendar(SceneObject& body, DailyBonusUIController& bonus) {
    SceneObject& today = addWell(body, "Today", at(anchor::topLeft, {}, {todayWidth, 400}));
    addRays(today, centred({360, 360}, {0, 6}), 0.4f);
    outline(today, inset(), amber);
    bonus.listOfItemUI.emplace_back(addDay(today, 1.7f, amber));

    constexpr int rows = 2, columns = 3;
    // Two rows have one gap between them, so twice this height plus 12 fills the body exactly.
    // More rows would need more gaps taken off.
    const float rowHeight = (ShopScreen::bodySize.y - gap) / rows;
    SceneObject& coming = addWidget(body, "Coming", inset(todayWidth + margin, 0, 0, 0));
    for (int row = 0; row < rows; ++row) {
        SceneObject& line = addWidget(coming, "Row", alongTop(rowHeight, static_cast<float>(row) * (rowHeight + gap)));
        for (int index = 0; index < columns; ++index) {
            // The well is a sibling of the card and not its parent, so the place stays marked even
            // when the card is switched off.
            addWell(line, "Place", column(index, columns, gap));
            bonus.listOfItemUI.emplace_back(addDay(card(line, "Day", column(index, columns, gap)), 1, muted));
        }
    }
}

// The three notices occupy the same spot, so one at a time is meant to show. "Finished" covers the
// whole left column, today's card included, and puts its OK button where Collect would be; both
// buttons run CollectReward.
void addBonusNotices(SceneObject& body, DailyBonusUIController& bonus) {
    const Placement place = at(anchor::bottomLeft, {}, {todayWidth, 66});
    Button& collect = withKey(primaryButton(body, "Collect", place, "gift"), Key::Enter);
    collect.clicked.connect(bonus, &DailyBonusUIController::CollectReward);

    SceneObject& notYet = addWell(body, "Not yet", place);
    icon(notYet, "clock", at(anchor::left, {20, 0}, {30, 30}), amber);
    heading(notYet, "Come back tomorrow", inset(60, 0, 20, 0), 24, Align::centre, muted);

    SceneObject& finished = addWidget(body, "Finished", alongLeft(todayWidth));
    icon(finished, "economy/trophy", centred({220, 220}, {0, 90}));
    paragraph(finished, "You have collected every bonus.", centred({todayWidth, 70}, {0, -80}), 24);
    secondaryButton(finished, "OK", place).clicked.connect(bonus, &DailyBonusUIController::CollectReward);

    // The order is part of the contract with the controller: collect, not yet, finished.
    bonus.notices = {collect.object(), notYet, finished};
}

// Each sound gets a child object with its own source, so that the tick and the stop have separate
// clips and playback.
AudioSource& addSound(SceneObject& owner, std::string_view name) {
    auto& source = owner.addChild("Sound").add<AudioSource>();
    source.clip = SoundClip(name);
    return source;
}

DailyBonusController& addWheel(SceneObject& parent) {
    SceneObject& disc = image(parent, "economy/wheel", at(anchor::left, {56, 0}, Vec2(wheelSize))).object();
    auto& wheel = disc.add<DailyBonusController>();
    wheel.BonusItems = readWheelSlots();
    for (const BonusItem& slot : wheel.BonusItems) {
        // Angles run anticlockwise from the top: 0 gives the direction (0, 1), straight up, and 90
        // gives (-1, 0), to the left. The prize's centre then lies 548 * 0.325, about 178 units,
        // from the middle.
        const float angle = glm::radians(slot.Angle);
        SceneObject& prize =
            addWidget(disc, "Prize", centred({96, 108}, Vec2(-std::sin(angle), std::cos(angle)) * wheelSize * 0.325f));
        // Ids count from 1, hence the subtraction. readWheelSlots has refused any id outside 1 to
        // 8, which keeps the index inside the table.
        icon(prize, prizePictures[slot.ID - 1], alongTop(78));
        shadowed(
            heading(prize, std::to_string(std::max(WheelPrize::withId(slot.ID).argument, 1)), alongBottom(32), 28));
    }
    wheel.Arrow = image(disc, "economy/pointer", centred(Vec2(wheelSize * 0.47f))).object();
    wheel.SpineSound = addSound(disc, "interface/wheel_tick");
    wheel.ChoiceEndedSound = addSound(disc, "interface/wheel_stop");
    return wheel;
}

// Wires both buttons to the one handler, ButtonPressed, which tells them apart by the string
// passed along; "Play" and "buySpin" must match what it expects, letter for letter.
void addSpinControls(SceneObject& parent, DailyLoginUIController& spins) {
    SceneObject& side = addWidget(parent, "Controls", alongRight(460, 56, 40));
    heading(side, "Prize wheel", alongTop(64), 52, Align::left);
    image(side, "", at(anchor::topLeft, {0, -72}, {96, 3}), amber);
    paragraph(side, "One spin a day is free, and every spin wins.", alongTop(70, 94), 22, Align::topLeft, muted);

    SceneObject& stock = addWell(side, "Spins", alongTop(112, 180));
    icon(stock, "economy/spin", at(anchor::left, {18, 0}, {80, 80}));
    caption(stock, "Spins left", inset(116, 0, 160, 0));
    spins.spinsCountText = heading(stock, "", alongRight(130, margin), 52, Align::right, amber);

    spins.playBtn = withKey(primaryButton(side, "Spin", alongTop(80, 316), "wheel"), Key::Enter);
    spins.playBtn->clicked.connect(spins, &DailyLoginUIController::ButtonPressed, "Play");
    spins.buyspinBtn = secondaryButton(side, format("Spin for {} coins", DailyLoginUIController::spinPrice),
                                       alongTop(64, 412), "coin");
    // The label contains the price, so the object gets a name that stays the same when the price
    // changes.
    spins.buyspinBtn->object().setName("Buy spin");
    spins.buyspinBtn->clicked.connect(spins, &DailyLoginUIController::ButtonPressed, "buySpin");
}

void addPrizeMessage(SceneObject& screen, DailyLoginUIController& spins) {
    const Dialog message = dialog(screen, "Prize", "Congratulations", {524, 556});
    // Beside the wheel, so that the pointer can still be seen on its prize.
    message.panel.get<Widget>()->position = {314, -36};
    // A thin shade instead of a dark one, so that the wheel behind the message remains visible.
    message.root.get<Image>()->color.a = 0.3f;
    message.root.setActive(false);
    addRays(message.panel, centred({360, 360}, {0, 28}), 0.45f);
    spins.rewardPanel = message.root;
    spins.rewardImage = icon(message.panel, "economy/cash", centred({220, 220}, {0, 28}));
    spins.rewardText = label(message.panel, "", alongBottom(40, 98, margin), 26);
    withKey(primaryButton(message.panel, "OK", at(anchor::bottom, {0, margin}, {220, buttonHeight})), Key::Enter)
        .clicked.connect(spins, &DailyLoginUIController::rewardOK);
    // Copied in order of prize id, so the picture of prize 3 is at index 2.
    for (const char* picture : prizePictures) spins.prizePictures.emplace_back(picture);
}

} // namespace

SceneObject& addDailyBonusScreen(SceneObject& parent) {
    const ShopScreen screen = addShopScreen(parent, "Daily bonus", "Daily Bonus");
    auto& bonus = screen.root.add<DailyBonusUIController>();
    bonus.rewardImages = bonusPictures();
    addCalendar(screen.body, bonus);
    addBonusNotices(screen.body, bonus);
    // Attached to the root and not to the body, so that the popup covers the whole screen, window
    // and title included.
    bonus.rewardClaimUI = addRewardPopup(screen.root, RewardpopupUIController::toMainMenu);
    return screen.root;
}

void offerDailyBonus(SceneObject& mainMenu) {
    mainMenu.add<DailyBonusOffer>();
}

// Passes an empty title, since addSpinControls writes its own heading, and places everything
// straight on the panel instead of in the body.
SceneObject& addPrizeWheelScreen(SceneObject& parent) {
    const ShopScreen screen = addShopScreen(parent, "Prize wheel", "");
    auto& spins = screen.root.add<DailyLoginUIController>();
    spins.refBonus = addWheel(screen.panel);
    addSpinControls(screen.panel, spins);
    addPrizeMessage(screen.root, spins);
    return screen.root;
}

} // namespace redoubt
