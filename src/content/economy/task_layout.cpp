/*
 * Builds the screen with the daily tasks and the achievements as two tabs of one panel.
 * `addTaskScreen` puts a `TaskPanelUI` on the root, and `addTab` gives it a tab, a page and a
 * highlight for each list. The rows are not built here: each list gets a template that calls
 * `layOutRow` when a row is created, and this fills in the fields that the row's own code works
 * with.
 */
#include "content/economy/economy_screens.h"
#include "content/economy/shop_parts.h"
#include "economy/achievements/goal_list.h"
#include "economy/achievements/task_panel.h"
#include "interface/menus/scrollable_list.h"

namespace redoubt {

using namespace theme;

namespace {

constexpr float rowHeight = 100;
constexpr int rowGap = 10;
constexpr float tabWidth = 280;

// Lays the row out in columns from the left: emblem from 12, texts from 108, progress from 510,
// reward from 782. The button is tied to the right edge instead. Texts that start out empty are
// left to the row to fill.
void layOutRow(GoalRow& row, std::string_view emblem) {
    SceneObject& root = row.object();
    root.add<Widget>(centred({ShopScreen::bodySize.x - 24, rowHeight}));
    SceneObject& tile = card(root, "Card", inset());
    icon(addWell(tile, "Emblem", at(anchor::left, {12, 0}, {76, 76})), emblem, inset(14), amber);
    row.heading = heading(tile, "", at(anchor::left, {108, 17}, {380, 34}), 27, Align::left);
    row.details = label(tile, "", at(anchor::left, {108, -17}, {380, 28}), 19, Align::left, muted);
    row.stepsCount = heading(tile, "", at(anchor::left, {510, 16}, {240, 28}), 22, Align::left);
    row.progressVal = bar(tile, at(anchor::left, {510, -14}, {240, 14}));

    row.rewardSprites = {Picture("economy/cash"), Picture("economy/coins")};
    row.rewardImage = icon(tile, "economy/cash", at(anchor::left, {782, 0}, {56, 56}));
    row.reward = heading(tile, "", at(anchor::left, {846, 0}, {84, 40}), 30, Align::left);

    // The button and the "Claimed" mark share this place, so that one can take over from the
    // other.
    const Placement action = at(anchor::right, {-20, 0}, {180, buttonHeight});
    row.claimButton = primaryButton(tile, "Claim", action);
    row.claimButton->clicked.connect(row, &GoalRow::ClaimPressed);
    row.claimed = addWidget(tile, "Claimed", action);
    icon(*row.claimed, "check", at(anchor::left, {12, 0}, {28, 28}), green);
    heading(*row.claimed, "Claimed", inset(50, 0, 0, 0), 24, Align::left, green);
}

// `List` is the controller of the page and `Row` the component of its rows, which has to be a
// `GoalRow`. `footer` is the height kept free under the list.
template <class List, class Row>
List& addTab(const ShopScreen& screen, TaskPanelUI& tabs, const std::string& name, std::string_view emblem,
             float footer) {
    // Read before the page is appended, so it is the page's own index: 0 for the first tab, 1 for
    // the second, which stands 280 + 12 units further right.
    const int index = static_cast<int>(tabs.panelsArray.size());
    SceneObject& tab =
        card(screen.panel, name,
             at(anchor::topLeft, {margin + static_cast<float>(index) * (tabWidth + 12), -margin}, {tabWidth, 60}));
    tab.add<Button>().clicked.connect(tabs, &TaskPanelUI::setSelectedBtn, index);
    tabs.selectedPanel.emplace_back(addHighlight(tab));
    icon(tab, emblem, at(anchor::left, {18, 0}, {32, 32}), amber);
    heading(tab, name, inset(58, 0, 10, 0), 26);

    SceneObject& page = addWidget(screen.body, name + " page");
    page.setActive(false);
    tabs.panelsArray.emplace_back(page);
    List& list = page.add<List>();
    // The lambda keeps a view of `emblem`, not a copy, and runs whenever a row is made. The
    // characters have to outlive the list, as the string literals passed below do.
    list.rowTemplate = {"Goal", [emblem](SceneObject& row) { layOutRow(row.add<Row>(), emblem); }};
    list.scroller = scrollList(page, "List", inset(0, footer, 0, 0)).content->object().add<ScrollableUi>();
    list.scroller->Gap = rowGap;
    return list;
}

} // namespace

SceneObject& addTaskScreen(SceneObject& parent) {
    constexpr float footer = 36;
    const ShopScreen screen = addShopScreen(parent, "Tasks", "");
    auto& tabs = screen.root.add<TaskPanelUI>();

    auto& tasks = addTab<DailyTaskUIController, TaskModelUI>(screen, tabs, "Daily tasks", "tasks", footer);
    // A positive offset from the top lifts the day above its page, level with the tabs. As a child
    // of the page it still disappears with it.
    tasks.dayCount =
        heading(tasks.object(), "", at(anchor::topRight, {0, titleHeight}, {300, 60}), 38, Align::right, amber);
    label(tasks.object(), "Claim every task to open the next day.", alongBottom(footer - 8), 19, Align::centre, muted);
    addTab<AchievementsUIController, AchievementModelUI>(screen, tabs, "Achievements", "trophy", 0);

    tabs.rewardSprites = {Picture("economy/trophy")};
    tabs.rewardScreen = addRewardPopup(screen.root, RewardpopupUIController::hide);
    return screen.root;
}

} // namespace redoubt
