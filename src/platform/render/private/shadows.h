#pragma once

#include <optional>

#include "platform/render/private/surfaces.h"
#include "platform/render/private/view.h"

namespace redoubt {

/// The sun's shadows. Those of fixed surfaces are drawn into a near and a far map, again only when the camera has
/// gone some way, and then a strip in each frame; what moves is drawn in every frame, into a small map of its own.
class Shadows {
public:
    /// The moving map cut into so many cells each way, a bit for each: where it may hold shadows.
    class Cells {
    public:
        static constexpr int count = 64;

        /// Whether a part of the map touches these cells, with room for the softening of edges.
        bool touch(const Bounds& inMap) const;
        void add(const Bounds& inMap);
        /// With the cells within `reach` of these, each way.
        Cells grown(int reach) const;
        bool within(const Cells& others) const;

    private:
        std::array<std::uint64_t, count> rows_{};
    };

    /// Edges are softened, less and less from half this depth of the view on, and not at all beyond it.
    static constexpr float softenedWithin = 28;
    /// Of the way from the near map's middle to its edge, where surfaces turn to the far map.
    static constexpr float nearMapEnds = 0.99f;

    Shadows();

    /// Works out which fixed maps are due and where they lie. True when the sun's view has moved, which calls for
    /// `prepareMoving` again.
    bool prepareFixed(const View& view, const Surfaces& surfaces);
    /// Aims the moving map and chooses what moves in the sun's way, so that what falls in the map is known before
    /// anything is drawn. It may come before `prepareFixed`, and again after it.
    void prepareMoving(const View& view, const Surfaces& surfaces);
    /// Draws what `prepare` found due. Nothing that it changes is asked of this while views are being chosen.
    void draw(const View& view, const Surfaces& surfaces, TriangleStream& stream);

    bool movingShadowMayFallOn(const Surface& surface) const;
    const Mat4& worldToMovingMap() const { return worldToMovingMap_; }
    /// To -1..1 across the near map as surfaces read it in this frame, once it is drawn.
    const Mat4& worldToNearMap() const { return worldToNearMap_; }
    /// Where anything was drawn in the moving map.
    const Cells& shadedCells() const { return shadedCells_; }
    /// Counts the frames in which the fixed maps were drawn into; those that surfaces read may have changed in each.
    std::uint64_t fixedMapsDrawn() const { return fixedMapsDrawn_; }
    /// Whether nothing of the fixed maps is drawn in this frame.
    bool fixedMapsSettled() const { return due_.empty(); }
    /// Binds the maps and tells a program where they lie, or has it see sunlight everywhere.
    void apply(const gl::Program& program, bool shown) const;
    /// As definitions for a shader.
    static std::string mapSizes();

private:
    /// A rectangle of the sun's view, and the texels that hold it.
    struct Map {
        glm::ivec4 texels;
        float reach;    ///< Metres of level ground on each side of its centre.
        float headroom; ///< Metres above and below that ground.
        Vec3 centre;
        Vec4 placement{0}; ///< Scale and offset from the sun's view to -1..1.
    };

    /// A fixed map that is being drawn in the spare texels, to take the place of an `outdated` one.
    struct Successor {
        Map map;
        Map* outdated;
        int stripsDrawn = 0;
    };
    /// One of so many level strips of a map, to be drawn in this frame.
    struct Due {
        Map* map;
        int strip;
        int strips;
    };
    /// Such a strip as texels, and as what the sun sees.
    struct Part {
        const Map& map;
        glm::ivec4 area;
        Mat4 worldToMap;
    };
    void aim(Map& map, Vec3 centre) const;
    Part partOf(const Map& map, int strip, int strips) const;
    /// Clears a part and has what follows drawn into it.
    void target(const Part& part, bool fixed);
    /// Adds the casters in a part, placed in it, and returns where each lies. With a `stream`, draws them whenever
    /// they are many.
    std::vector<Bounds> choose(const Part& part, bool fixed, const View& view, const Surfaces& surfaces,
                               TriangleList& casters, TriangleStream* stream);
    void drawCasters(TriangleList& casters, TriangleStream& stream);

    std::size_t unflushed_ = 0; ///< Triangles handed over since the last flush, in this `draw`.
    gl::Program program_;
    gl::Canvas fixedCanvas_;
    gl::Canvas movingCanvas_;
    Map near_, far_, moving_;
    glm::ivec4 spareTexels_;
    std::optional<Successor> successor_;
    std::vector<Due> due_;
    TriangleList casters_;
    TriangleList movingCasters_;

    Vec3 toSun_;
    Mat4 worldToSun_{1}; ///< To metres across the sun's view, and depth from 0 to 1.
    std::optional<std::pair<std::uint64_t, LayerMask>> drawnFor_;
    Mat4 worldToMovingMap_{1};
    Mat4 worldToNearMap_{1};
    Cells shadedCells_;
    std::uint64_t fixedMapsDrawn_ = 0;
};

} // namespace redoubt
