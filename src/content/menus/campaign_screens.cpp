/*
 * Builds the two screens that lead to a battle: the choice of mission, then the choice of stage
 * with its briefing. Both take an inactive screen from addPage, add their controller to it, and
 * fill the body from the plan's missions in order, numbered from 1. What is unlocked is read from
 * hub() while the cards are built. The widgets that change later are handed to the controllers, in
 * lists whose index is the mission's number less one.
 */
#include "content/menus/menu_plan.h"
#include "content/menus/menu_screens.h"
#include "content/theme/motion.h"
#include "content/theme/theme.h"
#include "foundation/game_controller.h"
#include "interface/menus/mission_selection.h"
#include "interface/menus/stage_selection.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

constexpr float fadeSeconds = 0.2f;

/// Every visit to the screen begins with no stage selected, so the last one's details must go.
class BlankBriefing final : public Component {
    // Needs the LevelSelectionUI on the same object and the three texts that addBriefing stores in
    // it. The screen stays inactive while it is built, so they are in place by the first visit.
    void onActivate() override {
        auto& stages = *object().get<LevelSelectionUI>();
        stages.lvlNumbText->setText("# -");
        stages.cash->setText("-");
        stages.objectives->setText("Choose a stage to read its briefing.");
    }
};

// The screen is what gets shown or hidden and carries the controller; the body is the room under
// its title.
struct Page {
    SceneObject& screen;
    SceneObject& body;
};

Page addPage(SceneObject& parent, const char* name, const char* title) {
    SceneObject& screen = theme::backdrop(parent, name, 0.6f);
    screen.setActive(false);
    // Lowered by half the top bar, which centres the page in the space below the bar.
    SceneObject& page = addWidget(screen, "Page", centred({1160, 600}, {0, -topBarHeight / 2}));
    theme::heading(page, title, alongTop(52), 40, Align::left);
    // The heading takes 52 and a gap 12, which leaves a body of 1160 by 536. The widths and
    // heights of the cards below are chosen to fit that.
    return {screen, addWidget(page, "Body", inset(0, 0, 0, 64))};
}

void addMissionCard(SceneObject& body, MissionSelectionUI& selection, int number, const MissionCard& mission) {
    // Three cards fill the body's width exactly: 3 * 370 + 2 * 25 = 1160. A fourth would begin at
    // 1185, outside it.
    constexpr float width = 370, gap = 25, posterHeight = 322;
    // The controller must have a name ready for each mission in the plan, as at() does not accept
    // an index past the end.
    const std::string name = selection.missionDetails.at(number - 1);
    SceneObject& card = theme::card(body, name, alongLeft(width, (number - 1) * (width + gap)), theme::slate);
    card.add<Button>().clicked.connect(selection, &MissionSelectionUI::MissionClicked, number);
    theme::image(card, mission.picture, alongTop(posterHeight, 6, 6));

    SceneObject& words = addWidget(card, "Words", inset(theme::margin, 16, theme::margin, posterHeight + 22));
    theme::caption(words, name, alongTop(24)).color = theme::amber;
    theme::heading(words, mission.title, alongTop(44, 24), 34, Align::left);
    theme::paragraph(words, mission.summary, inset(0, 22, 0, 74), 20, Align::topLeft, theme::muted);

    const int unlocked = hub().getUnlockedMissions(), stages = hub().totalLevels;
    // Missions before the newest unlocked one count as complete, and later ones as untouched. With
    // mission 2 unlocked, five stages each and three levels open, the cards light 5, 3 and 0 bars.
    // If the unlocked number is beyond the last mission, all bars are lit and no card starts
    // highlighted.
    const int reached = number < unlocked ? stages : number == unlocked ? hub().getUnlockedLevels() : 0;
    for (int stage = 0; stage < stages; ++stage)
        theme::image(words, "", at(anchor::bottomLeft, {stage * 65.5f, 6}, {60, 6}),
                     stage < reached ? theme::amber : theme::edge);

    SceneObject& lock = theme::plate(card, inset(), theme::faded(theme::ink, 0.62f)).object();
    theme::icon(lock, "lock", centredAt(anchor::top, {0, -posterHeight / 2}, {84, 84}), theme::white);
    // One lock and one highlight are pushed for each card, in the same order, so both lists must
    // grow together.
    selection.missions.push_back(lock);
    SceneObject& highlight = theme::outline(card, inset(), theme::amber).object();
    highlight.setActive(number == unlocked);
    selection.selectedImages.push_back(highlight);
}

// The mission goes only into the object's name. The item itself knows just its stage; the
// mission's number is kept by the MapSelectionItem on the card around it.
void addStageButton(SceneObject& map, int mission, int stage, const Placement& place) {
    SceneObject& object = addWidget(map, format("Stage {}-{}", mission, stage), place);
    object.add<theme::FadeIn>(fadeSeconds);
    auto& item = object.add<LevelSelectionItem>();
    item.lvlNumb = stage;
    item.thumb = object.add<Image>();
    item.lvlNumbtxt = theme::heading(object, std::to_string(stage), inset(), 38);
    item.lockImage = theme::icon(object, "lock", centred({30, 30}), theme::edge);
    object.add<Button>().clicked.connect(item, &LevelSelectionItem::LevelClicked);
}

MapSelectionItem& addMap(SceneObject& maps, int number, const MissionCard& mission) {
    // Three cards fill the body's height exactly: 3 * 168 + 2 * 16 = 536.
    constexpr float height = 168, gap = 16, firstStage = 246, stagePitch = 112;
    SceneObject& card = theme::card(maps, "Map", alongTop(height, (number - 1) * (height + gap)), theme::slate);
    theme::image(card, mission.picture, alongLeft(173, 6, 6),
                 Color(Vec3(number > hub().getUnlockedMissions() ? 0.4f : 1), 1));
    theme::heading(card, mission.title, at(anchor::topLeft, {204, -12}, {400, 36}), 26, Align::left);
    theme::caption(card, format("Mission {}", number), at(anchor::topRight, {-20, -12}, {130, 36}), Align::right);

    const int stages = hub().totalLevels;
    // Runs from the first button's centre to the last one's. With five stages it is 448 long and
    // the last centre is at 694, so that button ends at 734.5, within the 760 of "Maps". A sixth
    // would stick out.
    theme::image(card, "", at(anchor::bottomLeft, {firstStage, 61}, {(stages - 1) * stagePitch, 3}), theme::steel);
    for (int stage = 1; stage <= stages; ++stage)
        addStageButton(card, number, stage,
                       centredAt(anchor::bottomLeft, {firstStage + (stage - 1) * stagePitch, 62}, {81, 88}));
    auto& map = card.add<MapSelectionItem>();
    map.missionId = number;
    return map;
}

// Takes the 376 at the right, which leaves 24 between it and the maps. The texts are created empty
// because BlankBriefing writes them on each visit.
void addBriefing(SceneObject& body, LevelSelectionUI& stages) {
    SceneObject& panel = addWidget(theme::panel(body, "Briefing", alongRight(376)), "Contents", inset(theme::margin));
    theme::heading(panel, "Briefing", at(anchor::topLeft, {}, {230, 44}), 32, Align::left);
    stages.lvlNumbText = theme::heading(panel, "", at(anchor::topRight, {}, {90, 44}), 36, Align::right, theme::amber);
    theme::image(panel, "", alongTop(1, 54), theme::edge);
    stages.objectives = theme::paragraph(panel, "", inset(0, 200, 0, 72), 22, Align::topLeft);
    stages.objectives->object().add<theme::FadeIn>(fadeSeconds);

    theme::caption(panel, "Reward", at(anchor::bottomLeft, {0, 144}, {160, 44}));
    stages.cash = theme::currencyChip(panel, "cash", at(anchor::bottomRight, {0, 144}, {160, 44}));
    theme::secondaryButton(panel, "Missions", alongBottom(48, 80), "flag")
        .clicked.connect(stages, &LevelSelectionUI::BackClicked);
    theme::withKey(theme::primaryButton(panel, "Next", alongBottom(66), "forward"), Key::Enter)
        .clicked.connect(stages, &LevelSelectionUI::NextButton);
}

} // namespace

SceneObject& addMissionSelection(SceneObject& parent, const MenuPlan& plan) {
    // The const covers the pair of references, not the objects behind them, so the screen can
    // still be changed and returned.
    const auto [screen, body] = addPage(parent, "Mission selection", "Select a mission");
    auto& selection = screen.add<MissionSelectionUI>();
    selection.MissionRoot = body;
    int number = 0;
    for (const MissionCard& mission : plan.missions) addMissionCard(body, selection, ++number, mission);
    return screen;
}

SceneObject& addStageSelection(SceneObject& parent, const MenuPlan& plan) {
    const auto [screen, body] = addPage(parent, "Stage selection", "Select a stage");
    auto& stages = screen.add<LevelSelectionUI>();
    screen.add<BlankBriefing>();
    stages.selectedSprite = Picture("menus/stage_selected");
    stages.clearedLevel = Picture("menus/stage_open");
    stages.lockedLvl = Picture("menus/stage_locked");
    SceneObject& maps = addWidget(body, "Maps", alongLeft(760));
    int number = 0;
    for (const MissionCard& mission : plan.missions) stages.maps.push_back(addMap(maps, ++number, mission));
    addBriefing(body, stages);
    return screen;
}

} // namespace redoubt
