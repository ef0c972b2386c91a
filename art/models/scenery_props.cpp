// The cover and clutter that stages place for themselves.

#include "places/parts/defences.h"
#include "places/parts/nature.h"
#include "places/parts/stores.h"
#include "places/parts/vehicles.h"

namespace art {
using namespace palette;

void bake(Oven& oven) {
    // The fixed seed gives the same boulder at each bake. Its row is the only one given this
    // generator; with a second, the order of the rows would decide what each one draws.
    Random random(1);
    // The pieces are all built while the table is filled, before the first one is saved.
    const std::pair<const char*, Piece> props[] = {
        {"sandbag_wall", sandbagWall()},
        {"sandbag_nest", sandbagNest()},
        {"road_block", roadBlock()},
        {"gabions", gabions()},
        {"tank_trap", tankTrap()},
        {"barbed_wire", barbedWire()},
        {"wire_fence", wireFence()},
        {"watchtower", watchtower()},
        {"tent", tent()},
        {"camouflage_net", camouflageNet()},
        {"guard_post", guardPost()},
        {"bunker", bunker()},
        {"floodlight", floodlight()},
        {"flagpole", flagpole(8)},
        {"big_crate", crate()},
        {"crate_stack", crateStack()},
        {"drums", drums(blue)},
        {"ammunition_stack", ammunitionStack()},
        {"tyres", tyres()},
        {"container", container(teal)},
        {"hand_cart", handCart()},
        {"log_pile", logPile()},
        {"boulder", boulder(random, 2.2f, stone, stoneLight)},
        {"wrecked_car", wreckedCar(teal)},
        {"pickup", pickup(white)},
        {"lorry", lorry(olive)},
        {"burnt_lorry", burntLorry()},
    };
    // The name is a plain char pointer, so the prefix has to be a std::string for + to join the
    // two.
    for (const auto& [name, piece] : props) savePiece(oven, std::string("scenery/") + name, piece);
}

} // namespace art
