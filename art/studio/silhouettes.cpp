/*
 * Paints scenery, figures and title letters as flat shapes on a Canvas. The shapes are outlines in
 * units of their own, with y pointing down, and the paint functions scale and place them. Nothing
 * is kept between calls: ridges and clouds take their irregularity from scatter, which gives the
 * same number for the same index, so a changing shift slides them without reshaping them. The flag
 * and the rotors move with the seconds passed in.
 */
#include "studio/silhouettes.h"

#include <cmath>

namespace art {
namespace {

using Figure = std::vector<Outline>;

// clang-format off
const Outline pine{{{0, -1}, {0.1f, -0.72f}, {0.05f, -0.72f}, {0.17f, -0.45f}, {0.09f, -0.45f}, {0.25f, -0.14f},
                    {0.03f, -0.14f}, {0.03f, 0.3f}, {-0.03f, 0.3f}, {-0.03f, -0.14f}, {-0.25f, -0.14f},
                    {-0.09f, -0.45f}, {-0.17f, -0.45f}, {-0.05f, -0.72f}, {-0.1f, -0.72f}}};

// The flat top at -2 carries the fortress, whose walls reach down to 4, so the two overlap without
// a gap.
const Outline crag{{{-420, 260}, {-300, 150}, {-245, 125}, {-215, 62}, {-178, 44}, {-160, -2}, {165, -2}, {180, 50},
                    {222, 78}, {246, 135}, {330, 175}, {440, 260}}};

const Figure helicopter{
    {{{52, 8}, {47, -3}, {30, -14}, {14, -16}, {10, -22}, {-16, -22}, {-24, -13}, {-78, -10}, {-90, -30}, {-96, -30},
      {-91, -4}, {-34, 3}, {-18, 16}, {38, 17}}},
    Outline::box({-4, -30}, {0, -20}), Outline::line({-18, 26}, {40, 26}, 2.2f), Outline::line({40, 26}, {46, 22}, 2.2f),
    Outline::line({-6, 15}, {-9, 26}, 2), Outline::line({24, 15}, {27, 26}, 2)};

// A hundred high, facing right, rifle at the low ready.
const Figure soldier{
    {{{-7.5f, -90}, {-7, -96}, {-3.5f, -99.6f}, {2, -100}, {6, -97.5f}, {7.4f, -93.6f}, {8.6f, -92.6f}, {6, -92},
      {6, -90.5f}, {7, -88.4f}, {5.8f, -88}, {5.4f, -85}, {2.6f, -84.4f}, {2.6f, -81}, {-4.5f, -81}, {-4.2f, -88}}},
    {{{-6, -84}, {4, -82.5f}, {8.5f, -77}, {10.5f, -68}, {10.5f, -60}, {8, -58}, {8.5f, -50}, {-9, -49}, {-9, -62},
      {-10, -78}}},
    {{{-8, -81}, {-15, -81.5f}, {-18.5f, -77}, {-19, -62}, {-16, -57.5f}, {-8, -58}}},
    Outline::line({-15.5f, -80}, {-19, -112}, 0.6f), Outline::box({-12.5f, -55}, {-8, -46.5f}),
    {{{-9, -52}, {3, -51}, {-1.5f, -38}, {-4, -27}, {-9, -13}, {-10.5f, -5}, {-4.5f, -2}, {-4.5f, 2}, {-17.5f, 2},
      {-16.5f, -11}, {-15.5f, -20}, {-12, -29}, {-11, -42}}},
    {{{-2, -53}, {8.5f, -52}, {15.5f, -39}, {18.5f, -31}, {17, -15}, {17, -8}, {24, -4.5f}, {24, 2}, {10.5f, 2},
      {10.5f, -12}, {9, -22}, {9.5f, -29}, {1, -41}}},
    Outline::line({4, -76}, {13, -63}, 6), Outline::line({12, -63.5f}, {24, -62}, 4.4f),
    {{{5, -77}, {20, -69.5f}, {20.6f, -72}, {25, -69.8f}, {24.6f, -67.3f}, {35, -62}, {36.4f, -64}, {37, -61},
      {46, -56.4f}, {45.3f, -55}, {35, -59.6f}, {34, -58.6f}, {23, -63}, {21.6f, -58}, {18.5f, -53.5f}, {15.6f, -55.5f},
      {18, -60}, {18.6f, -65}, {3, -71}}}};

// Stencil letters, six wide and ten high about their middles.
const Outline stem = Outline::box({-3, -5}, {-1, 5});
// The left half ends at -0.2 and its mirror image begins at 0.2, which leaves the bridge of a
// stencil between them.
const Outline halfO{{{-0.2f, -5}, {-1.6f, -5}, {-3, -3.6f}, {-3, 3.6f}, {-1.6f, 5}, {-0.2f, 5}, {-0.2f, 3.2f},
                     {-0.6f, 3.2f}, {-1, 2.8f}, {-1, -2.8f}, {-0.6f, -3.2f}, {-0.2f, -3.2f}}};
const Outline halfU{{{-3, -5}, {-1, -5}, {-1, 2.8f}, {-0.6f, 3.2f}, {-0.2f, 3.2f}, {-0.2f, 5}, {-1.6f, 5}, {-3, 3.6f}}};
const Figure title[titleLetters]{
    {stem, {{{-0.6f, -5}, {1.8f, -5}, {3, -3.8f}, {3, -0.4f}, {2.1f, 0.5f}, {3.2f, 5}, {1.1f, 5}, {0.2f, 1}, {-0.6f, 1},
             {-0.6f, -0.8f}, {0.6f, -0.8f}, {1, -1.2f}, {1, -2.8f}, {0.6f, -3.2f}, {-0.6f, -3.2f}}}},
    {stem, Outline::box({-0.6f, -5}, {2.9f, -3.2f}), Outline::box({-0.6f, -0.9f}, {2.2f, 0.9f}),
     Outline::box({-0.6f, 3.2f}, {2.9f, 5})},
    {stem, {{{-0.6f, -5}, {1.6f, -5}, {3, -3.6f}, {3, 3.6f}, {1.6f, 5}, {-0.6f, 5}, {-0.6f, 3.2f}, {0.6f, 3.2f},
             {1, 2.8f}, {1, -2.8f}, {0.6f, -3.2f}, {-0.6f, -3.2f}}}},
    {halfO, halfO.placed({0, 0}, {-1, 1})},
    {halfU, halfU.placed({0, 0}, {-1, 1})},
    {stem, {{{-0.6f, -5}, {1.8f, -5}, {3, -3.8f}, {3, -1}, {2.1f, -0.1f}, {3, 0.8f}, {3, 3.8f}, {1.8f, 5}, {-0.6f, 5},
             {-0.6f, 3.2f}, {0.6f, 3.2f}, {1, 2.8f}, {1, 1.2f}, {0.6f, 0.8f}, {-0.6f, 0.8f}, {-0.6f, -1}, {0.6f, -1},
             {1, -1.4f}, {1, -2.8f}, {0.6f, -3.2f}, {-0.6f, -3.2f}}}},
    {Outline::box({-3.3f, -5}, {2.9f, -3.2f}), Outline::box({-1.2f, -2.8f}, {0.8f, 5})}};
// clang-format on

/// A wall or tower with sloping sides and battlements.
Outline battlemented(float left, float right, float top, int merlons) {
    Outline wall{{{left - 6, 4}, {left + 2, top + 18}, {left, top + 14}}};
    // Merlons and the gaps between them are equally wide, with a merlon at both ends: 6 merlons
    // over a width of 84 make 11 parts of about 7.6. There must be at least one.
    const float pitch = (right - left) / (2 * merlons - 1);
    // Adds the left and right top corner of each part. Odd parts are the gaps, 7 lower, and
    // neighbours share an x, so the steps are upright.
    for (int i = 0; i < 2 * merlons - 1; ++i)
        for (int side : {0, 1}) wall.points.push_back({left + pitch * (i + side), top + (i % 2) * 7});
    wall.points.insert(wall.points.end(), {{right, top + 14}, {right - 2, top + 18}, {right + 6, 4}});
    return wall;
}

} // namespace

float scatter(int index) {
    return static_cast<float>(glm::fract(std::sin(index * 12.9898) * 43'758.5453));
}

void paintRidge(Canvas& canvas, const Ridge& ridge, glm::vec2 shift, const Paint& paint) {
    const auto corner = [&](int i) {
        // The slow wave and the scatter weigh 0.6 and 0.4, so rise stays between 0 and 1 and the
        // ridge between y and y - height.
        const float rise =
            0.6f * (0.5f + 0.5f * std::sin(i * 0.55f + ridge.seed)) + 0.4f * scatter(i + ridge.seed * 97);
        // The sideways jitter stays below 0.6 of a step, so the corners keep their order from left
        // to right.
        return shift + glm::vec2((i + scatter(i + ridge.seed) * 0.6f) * ridge.step, ridge.y - ridge.height * rise);
    };
    // Spare corners on both sides cover the jitter, the rounding and trees that reach in from
    // outside. With a shift of -1,000 and a step of 100, first is 7, whose corner lies 240 to 300
    // left of the canvas.
    const int first = static_cast<int>(-shift.x / ridge.step) - 3;
    const int last = first + static_cast<int>(Canvas::width / ridge.step) + 6;
    Outline land{{{corner(last).x, Canvas::height}, {corner(first).x, Canvas::height}}};
    for (int i = first; i <= last; ++i) {
        land.points.push_back(corner(i));
        for (int tree = 0; tree < 3 && ridge.pines > 0; ++tree)
            canvas.fill(pine.placed(glm::mix(corner(i), corner(i + 1), scatter(i * 3 + tree)),
                                    glm::vec2(ridge.pines * (0.55f + 0.6f * scatter(i * 7 + tree)))),
                        paint);
    }
    // Filled after the trees, so that the land covers the feet of the trunks, which reach below
    // the ridge line.
    canvas.fill(land, paint);
}

void paintClouds(Canvas& canvas, glm::vec2 shift, glm::vec4 colour) {
    const Outline cloud{
        {{-1, 0}, {-0.55f, -0.5f}, {-0.3f, -0.55f}, {-0.1f, -1}, {0.3f, -0.85f}, {0.5f, -0.4f}, {1, 0}, {0.2f, 0.22f}}};
    // Each cloud multiplies shift by its own factor between 0.6 and 1.6, so they drift at
    // different speeds.
    for (int i = 0; i < 14; ++i)
        canvas.fill(
            cloud.placed(shift * (0.6f + scatter(i + 40)) + glm::vec2(i * 115 - 100, 20 + scatter(i + 11) * 330),
                         {120 + 170 * scatter(i + 5), 10 + 14 * scatter(i + 23)}),
            colour);
}

void paintFortress(Canvas& canvas, glm::vec2 position, float scale, float seconds, const Paint& paint) {
    Outline flag;
    for (int i = 0; i < 16; ++i) {
        // Goes out along the top edge and back along the bottom: points 7 and 8 are at the free
        // end, 0 and 15 at the pole.
        const int along = i < 8 ? i : 15 - i;
        // The sway grows from nothing at the pole to at most 2.8 at the free end. It is equal on
        // both edges, so the flag stays 17 high.
        flag.points.push_back({along * 4.5f, (i < 8 ? -158 : -141) + std::sin(along - seconds * 8) * along * 0.4f});
    }
    canvas.fill(
        {crag, battlemented(-130, 130, -44, 17), battlemented(-152, -108, -76, 4), battlemented(108, 152, -76, 4),
         battlemented(-42, 42, -108, 6), battlemented(36, 76, -72, 4), Outline::box({-1.2f, -160}, {1.2f, -100}), flag},
        position, glm::vec2(scale), 0, paint);
    for (glm::vec2 slit : {glm::vec2(-130, -48), {130, -48}, {-18, -76}, {0, -76}, {18, -76}})
        canvas.fill(Outline::box({-1.5f, -6}, {1.5f, 6}).placed(position + slit * scale, glm::vec2(scale)),
                    ink(0xffc060));
}

void paintHelicopter(Canvas& canvas, glm::vec2 position, float scale, float seconds, glm::vec4 colour) {
    const float tilt = 7 + 2 * std::sin(seconds * 1.7f);
    // Half the blade's length as seen from the side, swinging between 12 and 82 as the rotor
    // turns.
    const float blade = 12 + 70 * std::abs(std::sin(seconds * 37));
    Figure body = helicopter;
    body.push_back(Outline::ellipse({-2, -30}, {blade, 1.3f}));
    canvas.fill(body, position, glm::vec2(scale), tilt, colour);
    // Faint discs show the sweep of both rotors. The three fills share position, scale and tilt,
    // which keeps the parts together.
    canvas.fill({Outline::ellipse({-2, -30}, {84, 3.5f}), Outline::ellipse({-92, -24}, {14, 14})}, position,
                glm::vec2(scale), tilt, colour * glm::vec4(1, 1, 1, 0.25f));
    canvas.fill({{{{44, -1}, {29, -11}, {23, -11}, {23, 1}}}, Outline::box({-6, -10}, {15, 4})}, position,
                glm::vec2(scale), tilt, ink(0xf0a060, 0.55f));
}

// The position is the ground at the soldier's feet, with the top of the head 100 units above it.
void paintSoldier(Canvas& canvas, glm::vec2 position, float scale, const Paint& paint) {
    canvas.fill(soldier, position, glm::vec2(scale), 0, paint);
}

glm::vec2 titleLetterCentre(int letter, glm::vec2 centre, float scale) {
    // Letters are about six wide, so a step of 7.2 leaves a small space between them. The letter
    // with index titleLetters / 2 sits on the centre.
    return centre + glm::vec2((letter - titleLetters / 2) * 7.2f * scale, 0);
}

void paintTitleLetter(Canvas& canvas, int letter, glm::vec2 centre, float scale, float opacity) {
    canvas.fill(title[letter], centre + glm::vec2(0.2f, 0.35f) * scale, glm::vec2(scale), 0,
                ink(0x0b0f16, 0.7f * opacity));
    // The gradient's ends are heights on the canvas, so they are worked out from the letter's own
    // centre and scale. The letter ends at 5, just short of the full second colour at 6.
    canvas.fill(title[letter], centre, glm::vec2(scale), 0,
                {ink(0xfffaf0, opacity), centre.y - 2 * scale, ink(0xffb030, opacity), centre.y + 6 * scale});
}

} // namespace art
