#pragma once

#include "platform/render/private/sprites.h"
#include "platform/render/private/view.h"

namespace redoubt {

class ParticleSystem;
class Trail;

/// Draws the particles and trails of a view, farthest first.
class EffectsPass {
public:
    explicit EffectsPass(Sprites& sprites);

    void draw(const View& view);

private:
    /// Four corners, in order around it.
    struct Quad {
        std::array<SpriteVertex, 4> corners;
        const Picture* picture; ///< None when the corners lie in the sprites' atlas.
        float distance;
    };

    void add(const View& view, const ParticleSystem& system);
    void add(const View& view, const Trail& trail);

    Sprites& sprites_;
    Picture ribbon_;
    std::vector<Quad> quads_;
    std::vector<SpriteVertex> vertices_;
};

} // namespace redoubt
