/*
 * Stages a five-second film in which a helicopter releases a crate that floats down, lands and
 * throws out coins while the title appears. Picture and sound are timed by the same release and
 * landing moments. Each frame is worked out from its time alone, with no state carried between
 * frames, and is painted from the sky forward to a closing black wash.
 */
#include <cmath>

#include "studio/film.h"
#include "studio/foley.h"
#include "studio/score.h"
#include "studio/silhouettes.h"

// What plays in place of a rewarded advert: a supply drop. It has no words, so it suits every language.
namespace art {
namespace {

using glm::vec2;

constexpr float length = 5;
// The helicopter is directly over the drop zone at this moment, since its path is measured from
// here.
constexpr float release = 0.9f;
// Matches bar 2 of the score: at 160 beats a minute, eight beats take 3 seconds. Moving it means
// moving the trumpet and bell too.
constexpr float landing = 3;
constexpr vec2 dropZone{640, 640};

void paintValley(Canvas& canvas, float seconds) {
    canvas.wash({ink(0x27507c), 0, ink(0xe6d2a8), 560});
    paintClouds(canvas, {-seconds * 9, 0}, ink(0xffffff, 0.22f));
    paintRidge(canvas, {4, 520, 170, 62}, {0, 0}, {ink(0x7890a8), 350, ink(0xc4c4b0), 570});
    paintFortress(canvas, {1'040, 450}, 0.5f, seconds, {ink(0x4c6078), 400, ink(0x98a8a0), 580});
    paintRidge(canvas, {9, 600, 70, 44, 38}, {0, 0}, {ink(0x3c5c58), 490, ink(0x6c8868), 640});
    paintRidge(canvas, {1, 642, 10, 90}, {0, 0}, {ink(0x4c6838), 630, ink(0x1c2c24), 720});
}

// Drawn around the crate's foot, with up as negative y. Fullness narrows the canopy to nothing at
// 0 but leaves 0.4 of its height, so it opens mostly sideways.
void paintParachute(Canvas& canvas, vec2 crate, float sway, float fullness) {
    constexpr int panels = 6;
    const vec2 scale(fullness, 0.4f + 0.6f * fullness);
    // Seams are spread from -125 to 125 at the rim, 0 degrees, and meet at one point, (0, -320),
    // at 90 degrees.
    const auto seam = [](int i, float degrees) {
        return vec2((2.f * i / panels - 1) * 125 * std::cos(glm::radians(degrees)),
                    -225 - 95 * std::sin(glm::radians(degrees)));
    };
    for (int i = 0; i <= panels; ++i)
        canvas.fill(Outline::line({0, -70}, seam(i, 0), 1.6f).placed(crate, scale, sway), ink(0x202830, fullness));
    for (int i = 0; i < panels; ++i) {
        Outline panel;
        for (float degrees = 0; degrees <= 90; degrees += 15) panel.points.push_back(seam(i, degrees));
        // Comes down the next seam from 75 degrees, as both seams share the point at 90.
        for (float degrees = 75; degrees >= 0; degrees -= 15) panel.points.push_back(seam(i + 1, degrees));
        canvas.fill(panel.placed(crate, scale, sway), ink(i % 2 ? 0xf4ecdc : 0xffb030, std::min(1.f, fullness * 3)));
    }
}

void paintDrop(Canvas& canvas, float seconds) {
    if (seconds < release) return;
    // Goes from 0 at release to 1 at landing, and is 0.5 at 1.95 seconds. The sway is scaled by
    // what remains, so the crate comes to rest upright on the drop zone.
    const float fallen = std::min(1.f, (seconds - release) / (landing - release));
    const float sway = 11 * std::sin(seconds * 4) * (1 - fallen);
    const vec2 crate(dropZone.x - sway * 3, glm::mix(190.f, dropZone.y, fallen));
    const vec2 size(0.3f + 0.7f * during(seconds, release, release + 0.5f));
    paintParachute(canvas, crate, sway,
                   during(seconds, release, release + 0.5f) - during(seconds, landing, landing + 0.4f));
    canvas.glow(crate - vec2(0, 70), {330, 300}, ink(0xffb030, 0.7f * during(seconds, landing, landing + 0.4f)));
    for (int i = 0; i < 26 && seconds > landing; ++i) {
        // Coins set off up to 0.9 seconds after landing and repeat every 1.2. One still waiting
        // has age 0 and sits 50 above the crate's foot, hidden by the crate, which is painted
        // later.
        const float age = std::fmod(std::max(0.f, seconds - landing - scatter(i) * 0.9f), 1.2f);
        const vec2 coin = crate + vec2((scatter(i + 30) - 0.5f) * 520 * age,
                                       -50 - (560 + 220 * scatter(i + 60)) * age + 620 * age * age);
        // The width swings between 3 and 15 at a fixed height, which looks like a spinning coin.
        const vec2 radii(3 + 12 * std::abs(std::sin(age * 9 + i)), 15);
        canvas.fill(Outline::ellipse(coin, radii), ink(0xc88418));
        canvas.fill(Outline::ellipse(coin, radii * 0.74f), ink(0xffd860));
    }
    canvas.fill({Outline::box({-56, -76}, {56, 0})}, crate, size, sway,
                {ink(0x6c7848), crate.y - 76, ink(0x485232), crate.y});
    canvas.fill({Outline::box({-60, -80}, {60, -66}), Outline::box({-60, -10}, {60, 2}),
                 Outline::box({-46, -70}, {-36, 0}), Outline::box({36, -70}, {46, 0})},
                crate, size, sway, ink(0x2c3424));
    canvas.fill({{{{-20, -38}, {0, -54}, {20, -38}, {20, -24}, {0, -40}, {-20, -24}}}}, crate, size, sway,
                ink(0xffb030));
}

std::vector<Sound> soundtrack() {
    Score score(160);
    score.accompany({shortStrings, {0.25f, 0.3f}, 1}, 0, "Bb2+D3+F3 C3+E3+G3", "1131413141314345");
    score.melody({bass, {0.3f, 0, 0}}, 0, "Bb1:4 C2:4 D2:4");
    score.drum(snareDrum(), {0.2f}, 0, 2, "x.oox.o.x.ooxoxx");
    score.melody({trumpet, {0.16f, 0, 0.6f}}, 2, "D3+A3+F#4+D5:3.5");
    score.melody({bell, {0.16f, -0.3f, 0.6f}}, 2, "r:.5 D5:.25 F#5:.25 A5:.25 D6:.25 F#6:.25 A6:1");
    // Effects are placed in seconds and the notes above in bars, so the impact and the fanfare
    // coincide only while tempo and landing agree.
    score.mix().add(rotor(3).normalised().faded(0.8f, 2), 0, {0.6f, 0, 0.1f});
    score.mix().add(whoosh(0.5f, 700).normalised(), release, {0.4f});
    score.mix().add(layers({{warDrum(60)}, {knock(0.6f), 0.6f}, {cymbal(), 0.3f}}), landing, {0.6f});
    return score.mix().channels();
}

} // namespace

void bake(Oven& oven) {
    saveFilm(oven, "house_advert", length, soundtrack(), [](Canvas& canvas, float seconds) {
        paintValley(canvas, seconds);
        paintDrop(canvas, seconds);
        // Painted after the drop, so that the crate comes out from behind the helicopter.
        paintHelicopter(canvas, {dropZone.x + (seconds - release) * 560, 150 - seconds * 14}, 1.7f, seconds,
                        ink(0x1c242c));
        paintSoldier(canvas, {330, 690}, 2.3f, ink(0x141c20));
        for (int letter = 0; letter < titleLetters; ++letter) {
            // Letters start 0.05 seconds apart and sink 30 as they appear; the last begins at 3.3
            // seconds and is complete at 3.55.
            const float shown = during(seconds, landing + 0.05f * letter, landing + 0.05f * letter + 0.25f);
            paintTitleLetter(canvas, letter, titleLetterCentre(letter, {640, 110 + 30 * shown}, 11), 11, shown);
        }
        canvas.wash(ink(0x000000, 1 - during(seconds, 0, 0.3f) + during(seconds, length - 0.35f, length)));
    });
}

} // namespace art
