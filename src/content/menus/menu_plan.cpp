/*
 * Loads the data file "menus" into a MenuPlan, with each entry of its three lists read by one of
 * the two readData overloads, which also fix the keys that an entry may have.
 */
#include "content/menus/menu_plan.h"

#include "foundation/game_controller.h"
#include "platform/storage/data_node.h"

namespace redoubt {

void readData(const DataNode& node, MissionCard& card) {
    node.allowOnly({"title", "summary", "picture"});
    card = {node.get<std::string>("title"), node.get<std::string>("summary"), node.get<std::string>("picture")};
}

void readData(const DataNode& node, GameIcons& game) {
    node.allowOnly({"name", "link", "icon"});
    game = {node.get<std::string>("name"), node.get<std::string>("link"), Picture(node.get<std::string>("icon"))};
}

MenuPlan readMenuPlan() {
    const DataNode file = DataNode::load("menus");
    file.allowOnly({"missions", "featuredGames", "hotGames"});
    MenuPlan plan;
    file.read("missions", plan.missions);
    // The count must match exactly, so a mission added to the game needs its card here too. The
    // two lists of games may have any length.
    file.require(plan.missions.size() == GameController::totalMissions, "expected one entry for each mission");
    file.read("featuredGames", plan.featuredGames);
    file.read("hotGames", plan.hotGames);
    return plan;
}

} // namespace redoubt
