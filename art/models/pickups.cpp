#include "models/parts/view_model.h"

namespace art {
namespace {
using namespace palette;

constexpr Colour amber = rgb(0xffb83c);

/// An open crate with rows of cartridges standing in it. In centimetres, like all that follows.
Mesh ammunitionBox() {
    Mesh mesh = box({70, 30, 40}, olive, 2).at(0, 15, 0) + box({64, 1, 34}, soot).at(0, 30, 0);
    mesh += box({4, 31, 42}, oliveDark, 1).at(26, 15.5f, 0).mirrored() + box({30, 7, 40.6f}, yellow).at(0, 17, 0);
    mesh += box({3, 3, 16}, steel, 1).at(36, 21, 0).mirrored();
    mesh += (box({72, 4, 42}, olive, 1.5f) + box({50, 1, 26}, oliveDark).at(0, -2, 0))
                .at(0, 2, -21)
                .turned(105, 0, 0)
                .at(0, 30, 20);
    return mesh + cartridge(22, 2.6f).turned(-90, 0, 0).at(-24, 21, -9).repeated(7, {8, 0, 0}).repeated(3, {0, 0, 9});
}

/// A glowing ring on the ground, and a haze that rises from it.
Mesh ring() {
    const Mesh haze =
        pipe(60, 59.5f, 50, amber, 20).at(0, 25, 0).glowing().translucent(1).withCorners([](Corner& corner) {
            corner.colour.a = corner.position.y > 1 ? 0 : 0.22f;
        });
    return pipe(62, 56, 3, amber, 20).at(0, 4, 0).glowing() + haze;
}

} // namespace

void bake(Oven& oven) {
    saveItem(oven, "ammo_box", ammunitionBox());
    saveItem(oven, "pickup_ring", ring());
}

} // namespace art
