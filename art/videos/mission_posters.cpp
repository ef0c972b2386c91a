/*
 * Paints three still scenes and saves each as a numbered menu picture. Each painter fills a fresh
 * canvas from the sky forward, with flat dark shapes last to frame the view. Palms and houses are
 * built here from small outlines scaled to size, while ridges, clouds, fortress, soldier and
 * helicopters are shared with the films.
 */
#include <cmath>

#include "studio/film.h"
#include "studio/silhouettes.h"

// A picture for each mission's card, in the manner of the intro.
namespace art {
namespace {

using glm::vec2;

// Scenes are composed for this width, as with the fortress centred at 400, and the houses use it
// to know when to stop.
constexpr int posterWidth = 800;

// Outlines are in units of the tree's height. For a palm of 330 at (660, 720) the fronds meet at
// about (701, 390). A negative side mirrors both shape and angle, so three angles give six fronds.
void paintPalm(Canvas& canvas, vec2 foot, float height, glm::vec4 colour) {
    const Outline trunk{{{-0.03f, 0}, {0.02f, -0.55f}, {0.11f, -1}, {0.14f, -1}, {0.06f, -0.55f}, {0.03f, 0}}};
    const Outline frond{{{0, 0}, {0.16f, -0.09f}, {0.32f, -0.05f}, {0.44f, 0.1f}, {0.3f, 0.01f}, {0.16f, -0.02f}}};
    canvas.fill(trunk.placed(foot, vec2(height)), colour);
    for (float side : {-1.f, 1.f})
        for (float degrees : {-52.f, -16.f, 24.f})
            canvas.fill(frond.placed(foot + vec2(0.125f, -1) * height, vec2(side, 1) * height, degrees * side), colour);
}

void paintHouses(Canvas& canvas, int seed, float ground, float size, const Paint& walls) {
    // Houses are as wide as `size` but only 0.85 of it apart, so they overlap without gaps. At
    // size 78 there are 13, the last reaching 853, past the edge.
    for (int i = 0; i * size * 0.8f < posterWidth; ++i) {
        // Heights vary from 0.5 to 1.4 of the size. Seeds should differ by more than the number of
        // houses, or two rows would share a run of heights.
        const vec2 corner(i * size * 0.85f - 20, ground - size * (0.5f + 0.9f * scatter(seed + i)));
        canvas.fill(Outline::box(corner, {corner.x + size, Canvas::height}), walls);
        for (float x : {0.f, 0.44f, 0.88f})
            canvas.fill(Outline::box({x, -0.08f}, {x + 0.12f, 0.02f}).placed(corner, vec2(size)), walls);
        // The ellipse is centred on the roof line, so its lower half merges with the walls and
        // leaves a dome.
        if (i % 4 == 2) canvas.fill(Outline::ellipse(corner + vec2(size / 2, 0), vec2(size * 0.38f)), walls);
        for (float x : {0.2f, 0.58f})
            canvas.fill(Outline::box({x, 0.2f}, {x + 0.12f, 0.42f}).placed(corner, vec2(size)), ink(0x201418, 0.45f));
    }
}

void paintDesertTown(Canvas& canvas) {
    canvas.wash({ink(0x3f7ca8), 0, ink(0xffdca0), 430});
    canvas.glow({560, 230}, {480, 380}, ink(0xffd890, 0.5f));
    canvas.fill(Outline::ellipse({560, 230}, {74, 74}), ink(0xfff8e0));
    paintClouds(canvas, {0, -40}, ink(0xffffff, 0.14f));
    const Outline mesa{{{-260, 300}, {-150, 150}, {-120, 20}, {-95, 0}, {70, -6}, {105, 16}, {124, 130}, {260, 300}}};
    canvas.fill(mesa.placed({720, 330}, vec2(0.9f)), {ink(0xd89868), 330, ink(0xf4c890), 520});
    // The negative width mirrors the outline, so that one shape serves for two different hills.
    canvas.fill(mesa.placed({110, 240}, {-1.4f, 1.2f}), {ink(0xbc7450), 240, ink(0xecb880), 540});
    paintHouses(canvas, 3, 540, 78, {ink(0xb06c48), 430, ink(0xd8985c), 600});
    paintHouses(canvas, 21, 660, 118, {ink(0x6c3c34), 500, ink(0x8c5038), 720});
    paintRidge(canvas, {6, 715, 40, 110}, {0, 0}, ink(0x24181c));
    paintPalm(canvas, {660, 720}, 330, ink(0x24181c));
    paintPalm(canvas, {740, 730}, 240, ink(0x24181c));
    paintSoldier(canvas, {190, 706}, 3.4f, ink(0x24181c));
}

void paintValley(Canvas& canvas) {
    canvas.wash({ink(0x1c4c64), 0, ink(0xcfe4cc), 440});
    canvas.glow({220, 300}, {520, 360}, ink(0xfff0c0, 0.4f));
    paintClouds(canvas, {-60, 0}, ink(0xffffff, 0.16f));
    paintRidge(canvas, {4, 450, 230, 66}, {0, 0}, {ink(0x6c98a4), 230, ink(0xbcd8c8), 480});
    paintRidge(canvas, {7, 540, 120, 48, 34}, {0, 0}, {ink(0x3c7070), 400, ink(0x8cb8a4), 590});
    paintRidge(canvas, {12, 640, 90, 56, 70}, {0, 0}, {ink(0x204848), 500, ink(0x447464), 690});
    paintRidge(canvas, {2, 760, 70, 130, 170}, {0, 0}, ink(0x0e2026));
    // The time is fixed for a still; different values stop the two rotors at different angles.
    paintHelicopter(canvas, {620, 130}, 0.9f, 0.31f, ink(0x2c5460));
    paintHelicopter(canvas, {370, 250}, 2.5f, 0.04f, ink(0x0e2026));
}

void paintSiege(Canvas& canvas) {
    canvas.wash({ink(0x0c1026), 0, ink(0xa03c34), 560});
    canvas.glow({400, 400}, {520, 340}, ink(0xff7830, 0.8f));
    paintClouds(canvas, {-120, 0}, ink(0xff8050, 0.1f));
    // Each beam starts as a point near the ground and widens to 140 at its far end, while its
    // paint fades out upward. The ridge and fortress painted next hide the starting points.
    for (float lean : {-24.f, 17.f})
        canvas.fill(Outline{{{0, 0}, {-70, -520}, {70, -520}}}.placed({400 + lean * 8, 360}, {1, 1}, lean),
                    {ink(0xfff0d0, 0), -60, ink(0xfff0d0, 0.4f), 360});
    paintRidge(canvas, {3, 600, 150, 58}, {0, 0}, {ink(0x54283c), 450, ink(0x8c3c38), 620});
    paintFortress(canvas, {400, 450}, 1.55f, 1, {ink(0x141220), 380, ink(0x40202c), 720});
    paintRidge(canvas, {5, 750, 70, 70, 100}, {0, 0}, ink(0x090b12));
}

} // namespace

void bake(Oven& oven) {
    int mission = 0;
    // The order of this list sets the file numbers: desert town 1, valley 2, siege 3.
    for (const auto paint : {paintDesertTown, paintValley, paintSiege}) {
        Canvas canvas;
        paint(canvas);
        saveStill(oven, "menus/mission_" + std::to_string(++mission), canvas, 0, posterWidth);
    }
}

} // namespace art
