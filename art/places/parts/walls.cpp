/*
 * Builds house fronts and the things that hang on them. A facade is cut into storeys and bays, a
 * function from the caller says what each bay holds, and strips of wall fill the rest; a shell
 * sets four such facades round a rectangle and blocks its whole volume. Wall faces lie in the
 * plane z = 0 and look towards +z, with their middle at x = 0, so callers move and turn the result
 * into place. Random choices draw on the caller's generator, except for the ivy, which has a seed
 * of its own.
 */
#include "places/parts/walls.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace art {
using namespace palette;

namespace {

// Sill and lintel are heights above the floor of a storey, and recess is how far glass and doors
// lie behind the wall face.
constexpr float sill = 1.05f, lintel = 2.35f, recess = 0.22f;
/// Walls go on below the ground, so that none floats where it slopes.
constexpr float footing = -0.8f;

/// The reveals and the back of a hole in the wall.
Mesh niche(Vec2 low, Vec2 high, Colour sides, Colour back) {
    // The box is turned inside out so that its sides face into the hole. Its front goes to leave
    // the hole open, and its back gives way to a face in another colour.
    const Mesh hollow = boxBetween({low.x, low.y, -recess}, {high.x, high.y, 0}, sides).insideOut();
    return without(without(hollow, {0, 0, 1}), {0, 0, -1}) + facing(low, high, -recess, back);
}

/// A box against the wall.
Mesh proud(Vec2 low, Vec2 high, float depth, Colour colour) {
    // The face against the wall can never be seen, so it is dropped.
    return without(boxBetween({low.x, low.y, 0}, {high.x, high.y, depth}, colour), {0, 0, -1});
}

Mesh windowTrim(float half, const Finish& finish, Random& random) {
    Mesh trim = proud({-half - 0.2f, lintel}, {half + 0.2f, lintel + 0.16f}, 0.08f, wood);
    trim += proud({-half - 0.08f, sill - 0.1f}, {half + 0.08f, sill}, 0.12f, finish.wall.shade(1.1f));
    // The glazing bars stand 0.04 in front of the pane, which lies at -recess.
    trim += facing({-0.03f, sill}, {0.03f, lintel}, 0.04f - recess, woodLight) +
            facing({-half, 1.85f}, {half, 1.9f}, 0.04f - recess, woodLight);
    if (random.chance(0.55f))
        trim += proud({half + 0.02f, sill + 0.02f}, {half + 0.46f, lintel - 0.02f}, 0.05f, finish.paint).mirrored();
    return trim;
}

Mesh doorTrim(float half, const Finish& finish) {
    Mesh trim = proud({-half - 0.3f, lintel}, {half + 0.3f, lintel + 0.22f}, 0.12f, woodDark);
    trim += proud({half, 0}, {half + 0.16f, lintel}, 0.05f, plaster).mirrored() +
            proud({-half - 0.2f, -0.3f}, {half + 0.2f, 0.1f}, 0.35f, stoneLight);
    // One panel, repeated 1 m higher and mirrored, makes four.
    trim += facing({0.1f, 0.3f}, {half - 0.12f, 1.1f}, 0.02f - recess, finish.paint.shade(0.72f))
                .repeated(2, {0, 1, 0})
                .mirrored();
    return trim;
}

} // namespace

// The division rounds down, so bays are at least 2.8 wide: a width of 10 gives three. A narrower
// wall still gets one bay.
int bayCount(float width) {
    return std::max(1, static_cast<int>(width / 2.8f));
}
float bayCentre(float width, int bay) {
    // For a width of 9 the three centres are -3, 0 and 3.
    return width * ((bay + 0.5f) / bayCount(width) - 0.5f);
}

Piece facade(float width, int storeys, const Finish& finish, Random& random,
             const std::function<Opening(int, int)>& openingAt) {
    // Openings are 1.1 wide, so a wall has to be wider than that for the strips beside them to
    // keep a positive width.
    constexpr float half = 0.55f;
    Piece wall;
    // Every cell of the grid is a face of its own, which gives occlusion the corners that it needs.
    const auto strip = [&](float left, float right, int storey, Opening opening) {
        // The band over an opening runs up to the sill of the next storey, which is why only the
        // lowest storey needs a foot below. The top storey has nothing above it and ends at its
        // own height.
        const float floor = storey * storeyHeight, above = floor + storeyHeight + (storey + 1 < storeys ? sill : 0);
        if (storey == 0 && opening != Opening::door)
            wall.always += facing({left, footing}, {right, sill}, 0, finish.foot);
        if (opening == Opening::none)
            wall.always += facing({left, floor + sill}, {right, floor + lintel}, 0, finish.wall);
        if (opening == Opening::window)
            wall.always += niche({left, floor + sill}, {right, floor + lintel}, finish.wall.shade(0.9f), glassDark);
        // The hole starts at the footing and not at the storey's floor, so openingAt may return a
        // door for storey 0 only.
        if (opening == Opening::door)
            wall.always += niche({left, footing}, {right, lintel}, finish.wall.shade(0.9f), finish.paint);
        wall.always += facing({left, floor + lintel}, {right, above}, 0, finish.wall);
    };
    for (int storey = 0; storey < storeys; ++storey) {
        float left = -width / 2;
        for (int bay = 0; bay < bayCount(width); ++bay) {
            const float x = bayCentre(width, bay), floor = storey * storeyHeight;
            // The caller is asked exactly once per bay and storey, as its answer may be a random
            // draw.
            const Opening opening = openingAt(bay, storey);
            // The plain strip starts where the last opening ended, so the wall is covered without
            // gaps or overlaps.
            strip(left, x - half, storey, Opening::none);
            strip(x - half, x + half, storey, opening);
            left = x + half;
            if (opening == Opening::window) wall.close += windowTrim(half, finish, random).at(x, floor, 0);
            if (opening == Opening::door) wall.close += doorTrim(half, finish).at(x, 0, 0);
            if (opening == Opening::none)
                wall.close += stonework(random, {0.7f, 0.5f}, {0.44f, 0.2f}, 9, finish.wall.shade(0.8f))
                                  .at(x, floor + random.between(1.7f, 2.4f), 0);
        }
        strip(left, width / 2, storey, Opening::none);
    }
    return wall;
}

Piece shell(Vec2 size, int storeys, const Finish& finish, Random& random) {
    Piece walls;
    // The door is settled before the walls are built, and always falls on side 0.
    const int door = random.below(bayCount(size.x));
    for (int side = 0; side < 4; ++side) {
        const auto openingAt = [&](int bay, int storey) {
            if (side == 0 && storey == 0 && bay == door) return Opening::door;
            return random.chance(side == 0 ? 0.85f : 0.5f) ? Opening::window : Opening::none;
        };
        const float width = side % 2 ? size.y : size.x, depth = side % 2 ? size.x : size.y;
        // Each wall is pushed out by half the depth first and then turned about the centre. For 10
        // by 6, side 0 is 10 wide and 3 out, while side 1 is 6 wide and 5 out.
        walls += facade(width, storeys, finish, random, openingAt).at(0, 0, depth / 2).turned(side * 90);
    }
    // The block is a single solid box, so doors and windows are only for show.
    walls.block(Surface::concrete,
                boxBetween({-size.x / 2, footing, -size.y / 2}, {size.x / 2, storeys * storeyHeight, size.y / 2}, {}));
    return walls;
}

Outline arch(float width, float height, int segments) {
    // The curve is a half circle on straight sides: a width of 2 and a height of 3 give a radius
    // of 1 that springs at 2. The height must not be less than the radius.
    const float radius = width / 2;
    Outline line{{radius, 0}};
    for (int i = 0; i <= segments; ++i)
        line.push_back(
            {radius * cosDegrees(180.f * i / segments), height - radius + radius * sinDegrees(180.f * i / segments)});
    line.push_back({-radius, 0});
    return line;
}

Mesh archway(Vec3 size, float openingWidth, float openingHeight, Colour colour) {
    Outline outline = arch(openingWidth, openingHeight, 8);
    // The feet go down to the footing, and the outer corners then lead round from the left foot to
    // the right. The result is one outline with the opening left out, so no hole has to be cut.
    outline.front().y = outline.back().y = footing;
    outline.insert(outline.end(),
                   {{-size.x / 2, footing}, {-size.x / 2, size.y}, {size.x / 2, size.y}, {size.x / 2, footing}});
    return extrudeZ(outline, size.z, colour);
}

Mesh stonework(Random& random, Vec2 spread, Vec2 stoneSize, int count, Colour colour) {
    Mesh stones;
    // Two stones in one cell would lie in the same plane and flicker, so repeats are skipped and
    // count is an upper limit.
    std::set<std::pair<float, float>> laid;
    for (int i = 0; i < count; ++i) {
        const float row = std::round(random.within(spread.y) / stoneSize.y);
        // Odd rows shift by half a stone, as in a real bond.
        const float place = std::round(random.within(spread.x) / stoneSize.x) + std::fmod(row, 2.f) / 2;
        if (!laid.insert({row, place}).second) continue;
        const Vec2 middle{place * stoneSize.x, row * stoneSize.y}, half = stoneSize * 0.5f - Vec2{0.02f, 0.02f};
        stones += facing(middle - half, middle + half, 0.02f, colour.shade(random.between(0.92f, 1.1f)));
    }
    return stones;
}

Mesh ivy(Vec2 size, int seed) {
    Random random(seed);
    Mesh leaves;
    for (int i = 0; i < size.x * size.y * 9; ++i) {
        // The product of two draws leans towards small values, so the leaves are thick at the foot
        // and sparse at the top.
        const float climb = random.between(0, 1) * random.between(0.5f, 1), half = random.between(0.12f, 0.22f);
        // The spread narrows with height to a fifth of what it is at the foot, while the noise
        // makes the stem sway.
        const Vec3 spot{random.within(size.x / 2) * (1 - 0.8f * climb) + noise(climb * 3, seed) * size.x / 4,
                        climb * size.y, random.between(0.1f, 0.24f)};
        leaves += facing({-half, -half}, {half, half}, 0, mix(pineLight, leaf, random.between(0, 0.7f)))
                      .turned(-20, 0, random.between(25, 65))
                      .at(spot);
    }
    return leaves;
}

Mesh awning(float width, float depth, Colour colour, Colour stripe) {
    // The count is always odd, so both outer stripes have the main colour: a width of 3 gives
    // seven stripes of 0.43.
    const int stripes = static_cast<int>(width / 0.9f) * 2 + 1;
    const float step = width / stripes, drop = -depth * 0.3f;
    Mesh cloth;
    for (int i = 0; i < stripes; ++i) {
        const float left = -width / 2 + i * step, right = left + step;
        const Colour band = i % 2 ? stripe : colour;
        cloth += polygon({{left, 0, 0}, {left, drop, depth}, {right, drop, depth}, {right, 0, 0}}, band);
        cloth += polygon({{left, drop, depth},
                          {left, drop - 0.16f, depth},
                          {left + step / 2, drop - 0.27f, depth},
                          {right, drop - 0.16f, depth},
                          {right, drop, depth}},
                         band);
    }
    // The cloth is a single layer that is also seen from below.
    return cloth.twoSided();
}

} // namespace art
