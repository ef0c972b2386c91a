/*
 * Paints a 7.5-second opening and the loading picture taken from it. Sky, land, helicopters,
 * foreground and title are layered in that order, and most scenery is moved by one shared camera
 * function that shifts near things more than far ones. Shots and climax are constants used by both
 * picture and soundtrack, which keeps them together. Frames depend only on their time, so one can
 * be painted without those before it.
 */
#include <cmath>

#include "studio/film.h"
#include "studio/foley.h"
#include "studio/score.h"
#include "studio/silhouettes.h"

// Dawn over the fortress: helicopters go in, the title is shot onto the sky, and the theme answers.
namespace art {
namespace {

using glm::vec2;

constexpr float length = 7.5f;
constexpr float firstShot = 2.75f;
// Seven letters put the last shot at 2.75 + 6 × 0.125 = 3.5 seconds, half a second before the
// climax.
constexpr float shotGap = 0.125f;
constexpr float climax = 4;
constexpr vec2 titleCentre{640, 168};
constexpr float titleScale = 15;

/// Where the camera has pushed something at the given nearness, from 0 for the sky to 1 for the foreground.
vec2 parallax(float seconds, float nearness) {
    const float jolt = after(seconds, climax, 0.6f) * 9 + after(seconds, firstShot, 1.4f) * 3;
    const vec2 shake = jolt * vec2(std::sin(seconds * 71), std::cos(seconds * 53));
    // The crane move counts from -2 seconds, so it is already under way in the first frame, and it
    // settles at 3.4.
    const float crane = std::pow(1 - during(seconds, -2, 3.4f), 1.5f);
    // The sideways drift passes zero at the climax. At 0 seconds it is 52 for the foreground but
    // 5.2 for the sun, at nearness 0.1.
    return (vec2((climax - seconds) * 13, crane * 620) + shake) * nearness;
}

void paintSky(Canvas& canvas, float seconds) {
    canvas.wash({ink(0x111a2e), 0, ink(0x8a4a48), 380});
    // Transparent at its top edge, so this glow blends into the wash beneath it.
    canvas.wash({ink(0xe8803c, 0), 230, ink(0xffb050), 520});
    const vec2 sun = vec2(850, 490 - 62 * during(seconds, -1, 6)) + parallax(seconds, 0.1f);
    canvas.glow(sun, {680, 340}, ink(0xff9a40, 0.6f));
    paintClouds(canvas, parallax(seconds, 0.15f) - vec2(seconds * 5, 0), ink(0xff9c68, 0.13f));
    // The shading is tied to the sun's own height and so rises with the disc.
    canvas.fill(Outline::ellipse(sun, {128, 128}), {ink(0xfff4d0), sun.y - 128, ink(0xffcc70), sun.y + 100});
}

// Nearness grows from 0.16 to 0.6 in painting order. The last ridge comes after the fortress and
// its flash, and so stands in front of both.
void paintLand(Canvas& canvas, float seconds) {
    paintRidge(canvas, {3, 520, 130, 58}, parallax(seconds, 0.16f), {ink(0xb4664e), 390, ink(0xe89452), 560});
    paintRidge(canvas, {8, 575, 110, 70}, parallax(seconds, 0.26f), {ink(0x7c4848), 460, ink(0xc4744c), 630});
    const vec2 fortress = vec2(850, 478) + parallax(seconds, 0.4f);
    paintFortress(canvas, fortress, 0.92f, seconds, {ink(0x2c2434), fortress.y - 60, ink(0x84504a), fortress.y + 200});
    canvas.glow(fortress + vec2(-150, 20), {260, 200}, ink(0xffa040, after(seconds, climax, 1.2f)));
    paintRidge(canvas, {5, 690, 70, 46, 46}, parallax(seconds, 0.6f), {ink(0x262234), 570, ink(0x40303a), 730});
}

void paintHelicopters(Canvas& canvas, float seconds) {
    for (int i = 0; i < 3; ++i) {
        // Each flies away from the camera, so it shrinks and slows as it closes on the fortress.
        const float distance = 0.22f + std::max(0.f, seconds - 0.42f * i) * 0.3f;
        const vec2 goal(820 - 60 * i, 352 + 22 * i);
        // Dividing by distance gives the perspective. The first helicopter starts at 0.22, about
        // 1,800 left of its goal, and by 4 seconds is at 1.42, only 282 left. Distance starts
        // above zero, so the division holds.
        const vec2 position =
            goal + vec2(-400 - 70 * i, -30 + 22 * i) / distance + vec2(0, 3 * std::sin(seconds * 2 + i));
        // Adding the index to the time keeps the three rotors out of step.
        paintHelicopter(canvas, position, (1.05f - 0.17f * i) / distance, seconds + i,
                        glm::mix(ink(0x0d1018), ink(0x34283a), std::min(1.f, distance / 2.4f)));
    }
}

void paintForeground(Canvas& canvas, float seconds) {
    const vec2 shift = parallax(seconds, 1);
    const Outline rock{
        {{-120, 780}, {-120, 610}, {40, 622}, {120, 650}, {290, 648}, {338, 676}, {420, 690}, {520, 780}}};
    // The bright figure lies 2 to the right of the dark one and 1 above, leaving a thin lit edge
    // on the side of the sun. The rock must follow, to cover their feet.
    paintSoldier(canvas, shift + vec2(207, 648), 2.9f, ink(0xffa858));
    paintSoldier(canvas, shift + vec2(205, 649), 2.9f, ink(0x0b0e15));
    canvas.fill(rock.placed(shift, {1, 1}), ink(0x0b0e15));
    paintRidge(canvas, {2, 770, 60, 150, 120}, shift, ink(0x0b0e15));
    for (int i = 0; i < 40; ++i) {
        const vec2 ember(std::fmod(scatter(i) * 1'400 + seconds * (40 + 70 * scatter(i + 50)), 1'400) - 60,
                         760 - std::fmod(scatter(i + 99) * 500 + seconds * (20 + 40 * scatter(i + 7)), 500));
        // Here the ramp is read by height, not time: embers have faded out by 260, where they jump
        // back down to 760.
        canvas.glow(ember, vec2(3 + 4 * scatter(i + 3)), ink(0xffb050, 1.5f * during(ember.y, 260, 500)));
    }
}

void paintTitle(Canvas& canvas, float seconds) {
    const float scale = titleScale + 0.12f * std::max(0.f, seconds - climax) + after(seconds, climax, 0.4f);
    for (int letter = 0; letter < titleLetters; ++letter) {
        const float hit = firstShot + letter * shotGap;
        // Later letters are hit later, so the first one not yet hit ends the loop.
        if (seconds < hit) break;
        const vec2 centre = titleLetterCentre(letter, titleCentre, scale);
        paintTitleLetter(canvas, letter, centre, scale * (1 + 0.7f * after(seconds, hit, 0.16f)), 1);
        canvas.glow(centre, {170, 170}, ink(0xffc070, after(seconds, hit, 0.3f)));
        for (int spark = 0; spark < 9 && seconds < hit + 0.6f; ++spark) {
            // The small head start moves sparks off the letter's centre in their first frame.
            const float age = seconds - hit + 0.04f;
            const vec2 speed = (vec2(scatter(letter * 31 + spark), scatter(letter * 57 + spark + 9)) - 0.5f) * 1'000.f;
            const vec2 at = centre + speed * age + vec2(0, 500 * age * age);
            // The tail points back along the current velocity, the 1,000 × age being the slope of
            // the 500 × age² fall, and covers 0.035 seconds of flight.
            canvas.fill(Outline::line(at, at - (speed + vec2(0, 1'000 * age)) * 0.035f, 2),
                        ink(0xffd890, after(seconds, hit, 0.6f)));
        }
    }
    if (seconds < climax) return;
    // The rule grows outward from the middle. At scale 15 it ends 369 to each side and 102 below
    // the title's centre, clear of letters that reach down 75.
    const float reach = 24.6f * scale * (1 - after(seconds, climax, 0.7f)), ruleY = titleCentre.y + 6.8f * scale;
    canvas.fill(Outline::box({titleCentre.x - reach, ruleY - 2.5f}, {titleCentre.x + reach, ruleY + 2.5f}),
                ink(0xffb030));
    canvas.glow({titleCentre.x, ruleY}, {900, 26}, ink(0xffc070, 1.6f * after(seconds, climax, 1.5f)));
    canvas.wash(ink(0xffe8c0, 0.55f * after(seconds, climax, 0.35f)));
}

std::vector<Sound> soundtrack() {
    Score score(120);
    // Turns the climax into bars, so that the brass and bass stay on it if the tempo changes: at
    // 120 it is bar 2.
    const float climaxBar = climax / score.secondsAt(1);
    score.melody({strings, {0.12f, -0.2f, 0.7f}}, 0, "D2+D3+A3:4 Bb2+F3+D4:2 C3+G3+E4:2 D2+D3+A3+F4+D5:6");
    score.melody({horn, {0.26f, 0.15f, 0.8f}}, 0, "r:1 D4:1.5 A4:.5 A4:2 G4:.5 A4:.5 C5:2");
    score.melody({trumpet, {0.17f, 0, 0.7f}}, climaxBar, "D3+A3+D4+A4+D5:4.5");
    score.melody({bass, {0.35f, 0, 0}}, climaxBar, "D2:5");
    score.drum(warDrum(58), {0.5f, 0, 0.5f}, 0, 1, "x...x.ox");
    score.drum(warDrum(58), {0.6f, 0, 0.5f}, 1, 2, "X");

    Mix& mix = score.mix();
    const Sound flypast =
        rotor(length).normalised().gain({{0, 0}, {0.9f, 1}, {1.8f, 0.8f}, {4, 0.2f}, {length, 0.05f}});
    // Two copies of one flypast, the left falling from 1 to 0.4 as the right rises from 0 to 0.6,
    // carry the sound across.
    mix.add(flypast.gain({{0.5f, 1}, {3, 0.4f}}), 0, {0.8f, -0.8f, 0.1f});
    mix.add(flypast.gain({{0.5f, 0}, {3, 0.6f}}), 0, {0.8f, 0.5f, 0.1f});
    for (int letter = 0; letter < titleLetters; ++letter)
        mix.add(gunshot({0.9f, 720, 0.16f, 76, 0.9f, 4.5f, 0.8f}), firstShot + letter * shotGap,
                {0.5f, (letter - 3) / 5.f, 0.2f});
    // Starts its own length early, so that it ends on the climax.
    mix.add(swell(1.2f), climax - 1.2f, {0.2f});
    mix.add(explosion(1.5f), climax, {0.6f, 0.1f, 0.2f});
    mix.add(cymbal(), climax, {0.2f, -0.3f});
    return mix.channels();
}

void paintFrame(Canvas& canvas, float seconds) {
    paintSky(canvas, seconds);
    paintLand(canvas, seconds);
    paintHelicopters(canvas, seconds);
    paintForeground(canvas, seconds);
    paintTitle(canvas, seconds);
    canvas.wash(ink(0x000000, 1 - during(seconds, 0, 0.8f)));
}

} // namespace

void bake(Oven& oven) {
    saveFilm(oven, "intro", length, soundtrack(), paintFrame);

    // The loading screen, which the video fades into.
    Canvas still;
    // Late enough that the flashes and shaking, the longest lasting until 5.5 seconds, are over.
    paintFrame(still, 6.7f);
    saveStill(oven, "menus/key_art", still);
}

} // namespace art
