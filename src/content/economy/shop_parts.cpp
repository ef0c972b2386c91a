/*
 * Makes the pieces that the economy's screens are put together from: the window, backgrounds,
 * heaps of goods, prices, columns, the reward popup and the panel for a lack of funds. Most
 * functions take a parent and a placement, add widgets below the parent and return the part that
 * the caller goes on to fill or wire. Shop screens, highlights and reward popups are returned
 * switched off, so whoever owns them must switch them on. buildNotEnoughPanel differs in filling a
 * root it is given, since it is registered as a template.
 */
#include "content/economy/shop_parts.h"

#include "content/theme/motion.h"
#include "economy/store/not_enough_panel.h"
#include "interface/menus/free_cash.h"
#include "platform/core/format.h"
#include "platform/ui/tween.h"

namespace redoubt {

using namespace theme;

namespace {

// Both ends of the movement deduce the one type Value, so they must be written alike: 0.0f with
// 1.0f compiles, 0 with 1.0f does not.
template <class Player, class Value>
void addTween(SceneObject& object, Value from, Value to, float seconds, Ease ease) {
    Player& player = object.add<Player>();
    player.from = from;
    player.to = to;
    player.seconds = seconds;
    player.ease = ease;
}

/// Starts near the middle of the screen, and ends `fromRight` units along the top bar.
SceneObject& addFlyingIcon(SceneObject& popup, std::string_view currency, float fromRight) {
    // Positions count from the top right corner, which is why they are negative. Movement and
    // shrinking both take one second, so the icon arrives just as it reaches 120 * 0.28 = 33.6
    // units.
    SceneObject& flier = icon(popup, currency, centredAt(anchor::topRight, {}, {120, 120})).object();
    addTween<PositionTween>(flier, Vec2(-640, -360), Vec2(-fromRight, -36), 1, Ease::inOutQuad);
    addTween<ScaleTween>(flier, 1.0f, 0.28f, 1, Ease::inQuad);
    flier.setActive(false);
    return flier;
}

} // namespace

ShopScreen addShopScreen(SceneObject& parent, std::string name, std::string titleText) {
    SceneObject& root = addWidget(parent, std::move(name));
    root.setActive(false);
    // The window is larger than the body by the margins and the title's height, and the inset
    // below takes the same off again, so the body comes out at bodySize. The title's height is
    // kept free even when there is no title.
    SceneObject& window =
        panel(root, "Panel", centred(ShopScreen::bodySize + Vec2(2 * margin, 2 * margin + titleHeight), {0, -36}));
    if (!titleText.empty()) title(window, std::move(titleText));
    return {root, window, addWidget(window, "Body", inset(margin, margin, margin, margin + titleHeight))};
}

SceneObject& addWell(SceneObject& parent, std::string name, const Placement& place) {
    return card(parent, std::move(name), place, faded(ink, 0.6f));
}

void addGlow(SceneObject& parent, const Placement& place, Color color) {
    image(parent, "ui/glow", place, faded(color, 0.3f));
}

SceneObject& addRays(SceneObject& parent, const Placement& place, float opacity) {
    SceneObject& rays = image(parent, "ui/rays", place, faded(amber, opacity)).object();
    rays.add<Spin>(-14.f);
    return rays;
}

// `count` picks one of three looks and is not the number drawn: 1 or 2 give a single large
// picture, 3 or 4 give three copies, and 5 or more give five.
SceneObject& addHeap(SceneObject& parent, std::string_view picture, int count, const Placement& place) {
    // Back to front, as shares of the place: where each copy's corner lies.
    static const std::vector<Vec2> ofThree{{-0.04f, 0.34f}, {0.46f, 0.34f}, {0.21f, 0.04f}};
    static const std::vector<Vec2> ofFive{{0.02f, 0.46f}, {0.46f, 0.46f}, {-0.1f, 0.16f}, {0.58f, 0.16f}, {0.24f, 0}};
    const float size = count >= 5 ? 0.52f : 0.58f;

    SceneObject& heap = addWidget(parent, "Heap", place);
    if (count < 3) {
        icon(heap, picture, {.anchorMin = Vec2(0.08f), .anchorMax = Vec2(0.92f)});
        return heap;
    }
    const auto& corners = count >= 5 ? ofFive : ofThree;
    // The corner's height doubles as depth: a copy at 0.46 is dimmed to 1 - 0.7 * 0.46 = 0.678,
    // while one at 0 keeps its full brightness. The outer copies of five reach from -0.1 to 1.1, a
    // tenth beyond the place on either side.
    for (const Vec2& corner : corners)
        icon(heap, picture, {.anchorMin = corner, .anchorMax = corner + size}, Color(Vec3(1 - 0.7f * corner.y), 1));
    return heap;
}

SceneObject& addHighlight(SceneObject& card) {
    SceneObject& highlight = plate(card, inset(), faded(ink, 0.55f)).object();
    outline(highlight, inset(), amber);
    image(highlight, "", {anchor::bottomLeft, anchor::bottomRight, anchor::bottom, {-4, 0}, {-8, 4}}, amber);
    highlight.setActive(false);
    return highlight;
}

// Icon, indent and lettering all derive from place.size.y, so the place needs its height in units
// and not from stretched anchors. A height of 40 gives an icon 40 wide, text from 48 on and
// lettering of 34.
Text& addPrice(SceneObject& parent, std::string_view currency, int amount, const Placement& place) {
    SceneObject& row = addWidget(parent, "Price", place);
    icon(row, currency, alongLeft(place.size.y));
    return heading(row, std::to_string(amount), inset(place.size.y + 8, 0, 0, 0), place.size.y * 0.85f, Align::left);
}

// `index` counts from 0. The gaps are shared out so that all columns are equally wide and the
// outer ones touch the edges: with 3 columns and a gap of 12, the offsets are 0 and -8, then 4 and
// -4, then 8 and 0. Each column thus gives up 8 units, and neighbours lie 12 apart.
Placement column(int index, int count, float gap) {
    const float from = static_cast<float>(index) / static_cast<float>(count), to = from + 1 / static_cast<float>(count);
    Placement place{.anchorMin = {from, 0}, .anchorMax = {to, 1}};
    place.setOffsets({gap * from, 0}, {gap * (to - 1), 0});
    return place;
}

RewardpopupUIController& addRewardPopup(SceneObject& screen, RewardpopupUIController::Ending ending) {
    SceneObject& root = backdrop(screen, "Reward", 0.94f);
    root.setActive(false);
    addRays(root, centred({620, 620}), 0.55f);
    heading(root, "Reward collected", centred({800, 60}, {0, -210}), 48, Align::centre, amber);

    auto& popup = root.add<RewardpopupUIController>();
    popup.endCB = ending;
    popup.cg = root.add<OpacityGroup>();
    popup.reward = icon(root, "economy/trophy", centred({280, 280}));
    addTween<ScaleTween>(popup.reward->object(), 0.0f, 1.0f, 0.6f, Ease::outBack);
    addTween<RotationTween>(popup.reward->object(), -200.0f, 0.0f, 0.7f, Ease::outQuad);
    // Switched off after its tweens are set up, like the flying icons, so that the popup can bring
    // each in at its own moment.
    popup.reward->object().setActive(false);
    // Cash comes first and coins second, each with its own distance from the right end of the top
    // bar.
    popup.spritesToMove = {addFlyingIcon(root, "cash", 148), addFlyingIcon(root, "coin", 310)};
    return popup;
}

void buildNotEnoughPanel(SceneObject& root) {
    root.add<Widget>();
    auto& offer = root.add<NotEnoughCreditUI>();
    SceneObject& shade = backdrop(root, "Shade");

    // Held by its right edge, the window is centred when that edge has come to rest.
    const Vec2 size{2 * NotEnoughCreditUI::leftBarX, 380};
    // The window is 2 * leftBarX wide, so its right edge belongs at leftBarX. It starts 90 units
    // short of that: with a leftBarX of 400, at 310.
    SceneObject& window = panel(
        shade, "Panel", {anchor::centre, anchor::centre, anchor::right, {NotEnoughCreditUI::leftBarX - 90, 0}, size});
    offer.leftBar = window.get<Widget>();
    title(window, "Not enough funds");
    addGlow(window, centredAt(anchor::left, {160, -40}, {300, 300}), green);
    icon(window, "economy/cash", centredAt(anchor::left, {160, -40}, {210, 210}));
    paragraph(window, format("Watch a short video to earn {} cash.", freeCashReward),
              at(anchor::topLeft, {320, -104}, {430, 70}), 23, Align::left);
    paragraph(window, "Coins come from the daily bonus, the prize wheel, tasks and achievements.",
              at(anchor::topLeft, {320, -180}, {430, 70}), 19, Align::topLeft, muted);

    SceneObject& footer = addWidget(window, "Footer", at(anchor::bottomLeft, {320, 6}, {430, 64}));
    offer.bottomBar = footer.get<Widget>();
    Button& video = primaryButton(footer, "Watch video", centred({430, 64}), "video");
    video.clicked.connect(offer, &NotEnoughCreditUI::WatchVideo);
    // One click runs both handlers, while the close button runs Cancel alone.
    video.clicked.connect(offer, &NotEnoughCreditUI::Cancel);
    offer.videoBtn = video.widget();

    Button& close = iconButton(window, "Close", "close", at(anchor::topRight, {-16, -14}, {48, 48}));
    close.key = Key::Escape;
    close.clicked.connect(offer, &NotEnoughCreditUI::Cancel);
    // Hidden at first; crossBtn gives the controller the means to show it later.
    close.object().setActive(false);
    offer.crossBtn = close.widget();
}

} // namespace redoubt
