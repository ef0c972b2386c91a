#pragma once

#include <bitset>

#include "platform/render/private/channel.h"
#include "platform/render/private/occlusion.h"
#include "platform/render/private/shadows.h"
#include "platform/render/private/textures.h"

namespace redoubt {

/// Draws the lit surfaces of a view, each with the cheapest shader that can show it.
class SurfacePass {
    struct Shader;

public:
    /// Made as they are first wanted, and shared by the passes of all views.
    class Shaders {
    public:
        Shaders();
        ~Shaders();

    private:
        friend SurfacePass;
        std::array<std::unique_ptr<Shader>, 512> made_;
    };

    SurfacePass(Textures& textures, TriangleStream& stream, const Shadows& shadows, Shaders& shaders);
    ~SurfacePass();

    /// What of the opaque surfaces a pass draws, with a backdrop: one that holds those fixed triangles that take
    /// neither a point light nor a sliding picture and lie outside `receivers` of moving shadows, and the pass
    /// that draws the rest over it.
    enum class Share { all, backdrop, overBackdrop };

    /// Picks what the view shows. The view and the surfaces must last until both draws are done.
    void prepare(const View& view, const Surfaces& surfaces);
    /// From `prepare` on, until it is told otherwise; `receivers` must last as long.
    void share(Share share, const Shadows::Cells* receivers = nullptr);
    /// Whether a point light reaches into the view.
    bool isLit() const { return !lights_.empty(); }
    /// Begins to choose the opaque triangles on another thread, while this one goes on to other work. What that
    /// work draws must not change what `prepare` looked at.
    void chooseOpaqueAhead();
    void drawOpaque();
    void drawTransparent();

private:
    static constexpr int mostLights = 4;
    enum Feature {
        sunlit = 1,
        movingShadows = 2,
        oneLight = 4,
        manyLights = 8,
        textured = 16,
        blended = 32,
        lightMapped = 64,
        /// Too far for the edges of shadows to be softened.
        distant = 128,
        /// Wholly in the near map of the sun's shadows.
        inNearMap = 256,
        allFeatures = 511
    };
    static_assert(allFeatures + 1 == std::tuple_size_v<decltype(Shaders::made_)>);

    struct PointLight {
        Vec3 position;
        float range;
        Vec3 colour;

        bool reaches(const Bounds& box) const {
            return glm::distance(position, glm::clamp(position, box.min, box.max)) < range;
        }
    };
    struct Seen {
        const Surface* surface;
        float distance;
    };
    struct Draw {
        const Surface* surface;
        TriangleList::Run run;
        int features;
    };
    /// As much as is handed to the driver at a time. A few are kept and filled again, with the room that they have.
    struct Helping {
        TriangleList list;
        std::vector<Draw> draws;
        std::vector<TriangleList::Triangle> joined; ///< Where alike draws are put together.
        std::vector<Draw> joinedDraws;
    };
    /// So many helpings may be chosen ahead of the driver. Measured on the software driver: with three, the frame was
    /// 0.3-0.5 ms longer, as the chooser fell behind at times; with twelve, no shorter.
    static constexpr int helpingsAhead = 6;

    void chooseLights();
    /// Takes surfaces from the front of `waiting`. It may run on another thread.
    void chooseHelping(std::span<const Seen>& waiting, bool solid, Helping& helping);
    /// Fills helpings with the triangles of `surfaces`, one after another, on another thread.
    Relay<Helping>& chooseAll(std::span<const Seen> surfaces, bool solid);
    void addByShadows(Helping& helping, Draw whole) const;
    /// Whether a fixed opaque surface looks the same in every frame while the view does, but for moving shadows.
    bool staysStill(const Surface& surface, int features) const;
    /// Keeps of a run just added last to `list` those triangles that lie where the backdrop leaves them.
    void keepShared(TriangleList& list, TriangleList::Run& run, const Mat4& toWorld) const;
    static void joinAlikeDraws(Helping& helping);
    int featuresOf(const Surface& surface) const;

    void drawAll(std::span<const Seen> surfaces, bool solid);
    void draw(const Helping& helping);
    void draw(const Draw& draw);
    void rehearse(const Draw& any);
    Shader& use(int features);
    void describeView(const gl::Program& program) const;
    void describeLights(const Shader& shader, const Surface& surface) const;

    Textures& textures_;
    TriangleStream& stream_;
    const Shadows& shadows_;
    Shaders& shaders_;
    Shader* shaderInUse_ = nullptr;
    /// Those that have been told of the view in this draw; another pass may have used them for another.
    std::bitset<allFeatures + 1> described_;
    bool rehearsed_ = false;
    std::size_t unflushed_ = 0; ///< Triangles handed over since the driver was last flushed.

    const View* view_ = nullptr;
    Share share_ = Share::all;
    const Shadows::Cells* receivers_ = nullptr;
    Occlusion occlusion_;
    std::vector<PointLight> lights_;
    std::vector<Seen> opaque_;
    std::vector<Seen> transparent_;
    std::array<Helping, helpingsAhead> helpings_;
    /// Last, since it is still working on the rest until it goes.
    std::optional<Relay<Helping>> chosen_;
};

} // namespace redoubt
