#pragma once

#include "studio/canvas.h"

// The cut-outs that the films are staged with. Each stands on, or hangs from, the given position.
namespace art {

/// A number from 0 to 1 that is always the same for one `index`.
float scatter(int index);

/// A range of hills from the left of the frame to its right.
struct Ridge {
    int seed;
    float y;         // of the valleys
    float height;    // of the peaks above them
    float step;      // between corners
    float pines = 0; // height of the trees; 0 for none
};
void paintRidge(Canvas& canvas, const Ridge& ridge, glm::vec2 shift, const Paint& paint);

void paintClouds(Canvas& canvas, glm::vec2 shift, glm::vec4 colour);
void paintFortress(Canvas& canvas, glm::vec2 position, float scale, float seconds, const Paint& paint);
void paintHelicopter(Canvas& canvas, glm::vec2 position, float scale, float seconds, glm::vec4 colour);
void paintSoldier(Canvas& canvas, glm::vec2 position, float scale, const Paint& paint);

constexpr int titleLetters = 7;
/// The middle of a letter of the title whose own middle is `centre`; letters are ten times `scale` high.
glm::vec2 titleLetterCentre(int letter, glm::vec2 centre, float scale);
void paintTitleLetter(Canvas& canvas, int letter, glm::vec2 centre, float scale, float opacity);

} // namespace art
