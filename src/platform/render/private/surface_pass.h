#pragma once

#include "platform/render/private/occlusion.h"
#include "platform/render/private/shadows.h"
#include "platform/render/private/textures.h"

namespace redoubt {

/// Draws the lit surfaces of a view, each with the cheapest shader that can show it.
class SurfacePass {
public:
    SurfacePass(Textures& textures, TriangleStream& stream, const Shadows& shadows);
    ~SurfacePass();

    /// Picks what the view shows. The view and the surfaces must last until both draws are done.
    void prepare(const View& view, const Surfaces& surfaces);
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
        allFeatures = 127
    };

    struct Shader;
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
    /// So many helpings may be chosen ahead of the driver.
    static constexpr int helpingsAhead = 3;

    void chooseLights();
    /// Takes surfaces from the front of `waiting`. It may run on another thread.
    void chooseHelping(std::span<const Seen>& waiting, bool solid, Helping& helping);
    void addByShadows(Helping& helping, Draw whole) const;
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
    std::array<std::unique_ptr<Shader>, allFeatures + 1> shaders_;
    Shader* shaderInUse_ = nullptr;
    bool rehearsed_ = false;

    const View* view_ = nullptr;
    Occlusion occlusion_;
    std::vector<PointLight> lights_;
    std::vector<Seen> opaque_;
    std::vector<Seen> transparent_;
    std::array<Helping, helpingsAhead> helpings_;
};

} // namespace redoubt
