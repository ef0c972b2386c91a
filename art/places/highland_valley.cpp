// The highland valley. docs/places.md has the map.

#include "places/parts/valley_land.h"

namespace art {
using namespace palette;
using namespace valley;

// One Place is handed from step to step, and it is saved after the last of them.
void bake(Oven& oven) {
    const Mesh ground = bareGround(), range = mountains();
    Place place(ground, reach - 2);
    place.spread(painted(ground));
    place.spread(range);
    // The fence is a closed loop, its ninth point repeating the first: a rectangle with its
    // corners cut off.
    place.fenceOff({{-186, -160},
                    {-160, -186},
                    {160, -186},
                    {186, -160},
                    {186, 170},
                    {160, 194},
                    {-160, 194},
                    {-186, 170},
                    {-186, -160}});
    settle(place);
    garrison(place);
    grow(place, range);
    wear(place);
    save(oven, "places/highland_valley_motion", movingParts(place));
    place.save(oven, "places/highland_valley");
}

} // namespace art
