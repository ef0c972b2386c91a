#pragma once

#include "platform/render/private/sprites.h"
#include "platform/render/private/view.h"

namespace redoubt {

class ParticleSystem;
class Trail;

/// Draws the particles and trails of a view, farthest first.
class EffectsPass {
public:
    /// What a view shows of them, ready to be drawn while nothing moves.
    struct Shown {
        std::vector<SpriteVertex> vertices;
        std::vector<std::size_t> ends;        ///< Of each run of vertices that draws alike.
        std::vector<const Picture*> pictures; ///< Of each run; none where its corners lie in the sprites' atlas.
    };

    explicit EffectsPass(Sprites& sprites);

    void prepare(const View& view, Shown& shown);
    void draw(const View& view, const Shown& shown);
    void draw(const View& view) {
        prepare(view, shown_);
        draw(view, shown_);
    }

private:
    /// Four corners in order around it, or eight around the outline of its picture.
    struct Quad {
        std::array<SpriteVertex, 8> corners;
        std::size_t count;
        const Picture* picture; ///< None when the corners lie in the sprites' atlas.
        float distance;
    };

    void add(const View& view, const ParticleSystem& system);
    void add(const View& view, const Trail& trail);

    Sprites& sprites_;
    Picture ribbon_;
    std::vector<Quad> quads_;
    Shown shown_;
};

} // namespace redoubt
