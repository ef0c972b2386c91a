#include "platform/render/renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/private/backdrop.h"
#include "platform/render/private/clear_cells.h"
#include "platform/render/private/effects_pass.h"
#include "platform/render/private/overlay_layer.h"
#include "platform/render/private/sky.h"
#include "platform/render/private/smooth_canvas.h"
#include "platform/render/private/surface_pass.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

/// Keeps a canvas at a size, making it anew when that changes.
template <class Canvas, class... Arguments>
Canvas& atSize(std::optional<Canvas>& canvas, glm::ivec2 size, Arguments... arguments) {
    if (!canvas || canvas->size() != size) canvas.emplace(size, arguments...);
    return *canvas;
}

/// The size in pixels at which the overlay shows a picture; 0 when it does not.
glm::ivec2 shownSize(const DrawList& overlay, const Picture& picture) {
    Bounds area;
    for (const auto& batch : overlay.batches())
        if (batch.picture == picture && area.empty())
            for (const auto& vertex : std::span(overlay.vertices()).subspan(batch.first, batch.count))
                area.include(Vec3(vertex.position, 0));
    return area.empty() ? glm::ivec2(0) : glm::min(glm::ivec2(glm::round(area.size())), screen().size * 2);
}

/// Those that can be seen, in the order in which they draw.
std::vector<const Camera*> screenCameras() {
    std::vector<const Camera*> cameras;
    for (const auto& camera : findAll<Camera>())
        if (camera->isEnabled() && !camera->picture()) cameras.push_back(camera.get());
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->background != Camera::Background::keep;
    });
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), covering.base() - 1);
    return cameras;
}

void clearTo(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) {
    gl::setBlending(gl::Blending::opaque);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

/// Smooth edges can only be resolved into a format that is the same as their own.
GLenum formatOfWindow() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

class Renderer::Passes {
public:
    explicit Passes(Driver driver) : software_(driver == Driver::software) {}

    TriangleStream stream;

    GLuint offScreen() { return atSize(offScreen_, screen().size, format_).framebuffer(); }

    /// True when the frame went into the memory that `memory` gave.
    bool drawFrame(const DrawList& overlay, GLuint target, const Meanwhile& meanwhile,
                   const ScreenMemorySource& memory = {}) {
        const glm::ivec2 size = screen().size;
        stream.trianglesDrawn = stream.draws = 0;
        textures_.sweep();
        const bool ready = prepared_ && prepared_->frame == frameCount() && prepared_->size == size;
        if (!ready) gatherScene();
        drawInsets(overlay);
        if (!ready) prepareWorld(size);
        const bool drawn = drawWorld(target, overlay);
        prepared_.reset();
        const bool layered = drawn && world_->isFiltered();
        // What is still to colour starts now, rather than when the world is read.
        if (meanwhile && drawn) glFlush();
        // The driver gives back nothing that it drew in this frame before it has coloured all of it, and so reading the
        // overlay's layer waits for the world too; the game's step then has the cores to itself, which measured
        // shorter on four of them than stepping while the world is coloured.
        if (layered) overlayLayer_.read();
        if (meanwhile) {
            const std::int64_t frame = frameCount();
            meanwhile();
            // The next frame's world is looked over while this one's is coloured. Pictures that cameras draw come
            // before it, and so does all of it in a frame with any.
            if (frameCount() != frame && !camerasDrawPictures()) {
                gatherScene();
                prepareWorld(screen().size);
            }
        }
        const bool inMemory = drawn && world_->resolveInto(target, layered ? &overlayLayer_ : nullptr, memory);
        if (!layered) {
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            drawOverlay(overlay, size);
        }
        return inMemory;
    }

private:
    /// What a camera draws into a picture.
    struct Inset {
        Picture picture;
        std::optional<SmoothCanvas> sampled;
        std::optional<gl::Canvas> resolved;
    };
    /// The world of a frame, as far as it can be worked out before anything of it is drawn. It holds while the
    /// game has not stepped since and the screen keeps its size.
    struct Prepared {
        std::int64_t frame;
        glm::ivec2 size;
        /// The first one's surfaces are sorted, what moves in its sun is chosen, and its effects are laid out.
        std::vector<View> views;
        Color background;
        bool withSky = false;
        /// The first view's scene, when the camera stands as it stood in the frame before.
        std::optional<Backdrop::Scene> still;
    };

    void gatherScene() {
        surfaces_.gather();
        lighting_ = SceneLighting::current();
    }

    static bool camerasDrawPictures() {
        return std::ranges::any_of(findAll<Camera>(),
                                   [](const auto& camera) { return camera->isEnabled() && camera->picture(); });
    }

    void drawInsets(const DrawList& overlay) {
        std::vector<Inset> earlier = std::exchange(insets_, {});
        for (const auto& camera : findAll<Camera>()) {
            if (!camera->isEnabled() || !camera->picture()) continue;
            const glm::ivec2 size = shownSize(overlay, camera->picture());
            if (size.x < 1 || size.y < 1) continue;

            const auto known = std::ranges::find(earlier, camera->picture(), &Inset::picture);
            Inset& inset = insets_.emplace_back(known != earlier.end() ? std::move(*known) : Inset{camera->picture()});
            View view(*camera, size, lighting_);
            // A picture's rows run from the top.
            view.viewProjection = glm::scale(Mat4(1), {1, -1, 1}) * view.viewProjection;
            atSize(inset.sampled, size, GL_RGBA8, SmoothCanvas::Method::samples).begin();
            clearTo(Color(0));
            // Not the first view's pass, which may hold that view prepared.
            upperPass_.prepare(view, surfaces_);
            drawPrepared(upperPass_, view, false);
            inset.sampled->resolveInto(atSize(inset.resolved, size, GL_RGBA8).framebuffer());
        }
    }

    void prepareWorld(glm::ivec2 size) {
        Prepared& world = prepared_.emplace(Prepared{.frame = frameCount(), .size = size});
        const auto cameras = screenCameras();
        if (cameras.empty()) return;
        for (const Camera* camera : cameras) {
            View& view = world.views.emplace_back(*camera, size, lighting_);
            view.shadowed &= world.views.front().shadowed;
            view.frugal = software_;
        }
        world.background = cameras[0]->backgroundColor;
        world.withSky = cameras[0]->background == Camera::Background::sky;
        const View& first = world.views.front();
        if (first.shadowed) shadows_.prepareMoving(first, surfaces_);
        surfacePass_.prepare(first, surfaces_);
        effectsPass_.prepare(first, firstEffects_);

        // On a graphics card a backdrop would save little and cost a copy. What lights and pictures show changes
        // in every frame.
        std::optional<Backdrop::Scene> scene;
        if (software_ && cameras.size() == 1 && cameras[0]->fixed && !surfacePass_.isLit() && !camerasDrawPictures())
            scene = Backdrop::Scene{first.viewProjection,
                                    first.eye,
                                    size,
                                    first.layers,
                                    first.shadowed,
                                    first.lighting,
                                    world.background,
                                    surfaces_.stillSignature()};
        if (scene && scene == standing_) world.still = scene;
        standing_ = scene;
    }

    /// Hands the prepared world over, to be laid into `target` once it is coloured; false when there is none.
    bool drawWorld(GLuint target, const DrawList& overlay) {
        const std::span<const View> views = prepared_->views;
        if (views.empty()) {
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            clearTo({0, 0, 0, 1});
            return false;
        }
        // The first view's triangles are chosen while the shadows and the views above it are drawn.
        const View& first = views.front();
        if (first.shadowed && shadows_.prepareFixed(first, surfaces_)) shadows_.prepareMoving(first, surfaces_);
        const Backdrop::Use backdrop =
            prepared_->still ? backdrop_.useFor(*prepared_->still, shadows_, frameCount()) : Backdrop::Use::none;
        // Before the first view's triangles are chosen, which must not overlap with choosing those of the backdrop.
        // The fixed maps that it reads are finished, and it reads nothing of the moving one.
        if (backdrop == Backdrop::Use::drawn) {
            backdrop_.begin(prepared_->size, prepared_->background);
            backdropPass_.prepare(first, surfaces_);
            backdropPass_.share(SurfacePass::Share::backdrop, &backdrop_.receivers());
            backdropPass_.drawOpaque();
        }
        if (backdrop != Backdrop::Use::none)
            surfacePass_.share(SurfacePass::Share::overBackdrop, &backdrop_.receivers());
        surfacePass_.chooseOpaqueAhead();
        // Measured on the software driver: a frame is about 0.8 ms shorter when the maps are finished before the
        // surfaces that read them are handed over than when the two overlap, and 0.25 ms shorter again when the
        // overlay is handed over while they are coloured. The second thread goes on choosing.
        GLsync shadowsDone = nullptr;
        if (first.shadowed) {
            shadows_.draw(first, surfaces_, stream);
            if (software_) shadowsDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        }

        SmoothCanvas& world = atSize(world_, prepared_->size, format_,
                                     software_ ? SmoothCanvas::Method::filter : SmoothCanvas::Method::samples);
        // Measured on the software driver: the overlay costs about 1 ms a frame less when it is coloured apart, along
        // with the world, than when it is drawn over the world once that is done, as a scene of its own.
        const auto showsInset = [&](const DrawList::Batch& batch) {
            return std::ranges::find(insets_, batch.picture, &Inset::picture) != insets_.end();
        };
        if (world.isFiltered()) {
            const DrawList shown = trimmer_.trimmed(overlay);
            if (overlayLayer_.begin(shown, prepared_->size, std::ranges::none_of(overlay.batches(), showsInset)))
                drawOverlay(shown, prepared_->size);
        }
        if (shadowsDone) {
            glClientWaitSync(shadowsDone, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(shadowsDone);
        }
        if (backdrop != Backdrop::Use::none) backdrop_.copyInto(world.framebuffer());
        world.begin();
        // The sky covers every pixel that nothing solid does, so the software driver would clear the colours for
        // nothing: at the busiest stage on four cores, that was a fiftieth of the time that its threads spent.
        if (backdrop == Backdrop::Use::none)
            clearTo(prepared_->background,
                    prepared_->withSky && software_ ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawStacked(views, prepared_->withSky);
        return true;
    }

    /// Each view over those before it, in a slice of depth of its own. What is solid in the upper views goes first,
    /// so that nothing is coloured behind a gun. The first view has been prepared.
    void drawStacked(std::span<const View> views, bool withSky) {
        const auto enterSlice = [&](std::size_t index) {
            const float thickness = 0.25f / float(views.size()), front = thickness * float(views.size() - 1 - index);
            glDepthRangef(front, index == 0 ? 1 : front + thickness);
        };
        for (std::size_t upper = 1; upper < views.size(); ++upper) {
            enterSlice(upper);
            upperPass_.prepare(views[upper], surfaces_);
            upperPass_.drawOpaque();
        }
        enterSlice(0);
        drawPrepared(surfacePass_, views[0], withSky, &firstEffects_);
        for (std::size_t upper = 1; upper < views.size(); ++upper) {
            enterSlice(upper);
            upperPass_.prepare(views[upper], surfaces_);
            upperPass_.drawTransparent();
            effectsPass_.draw(views[upper]);
        }
        glDepthRangef(0, 1);
    }

    /// With `effects` prepared for the view, or else finding them now.
    void drawPrepared(SurfacePass& pass, const View& view, bool withSky, const EffectsPass::Shown* effects = nullptr) {
        pass.drawOpaque();
        if (withSky) sky_.draw(view);
        pass.drawTransparent();
        effects ? effectsPass_.draw(view, *effects) : effectsPass_.draw(view);
    }

    /// Into the framebuffer that is bound, of that size.
    void drawOverlay(const DrawList& overlay, glm::ivec2 size) {
        const auto& batches = overlay.batches();
        const auto verticesOf = [&](const DrawList::Batch& batch) {
            return std::span(overlay.vertices()).subspan(batch.first, batch.count);
        };
        const auto alike = [&](std::size_t a, std::size_t b) {
            return batches[a].picture == batches[b].picture && batches[a].clip == batches[b].clip;
        };
        const DrawGroups groups = groupForDrawing(batches.size(), alike, [&](std::size_t batch) {
            Bounds area;
            for (const OverlayVertex& vertex : verticesOf(batches[batch])) area.include(Vec3(vertex.position, 0));
            return area;
        });
        std::vector<SpriteVertex> vertices;
        vertices.reserve(overlay.vertices().size());
        std::vector<std::size_t> ends;
        for (std::size_t group = 0, batch = 0; group < groups.ends.size(); ++group) {
            for (; batch < groups.ends[group]; ++batch)
                for (const OverlayVertex& vertex : verticesOf(batches[groups.order[batch]]))
                    vertices.push_back({{vertex.position, 0}, spriteColour(vertex.color), vertex.uv});
            ends.push_back(vertices.size());
        }

        glViewport(0, 0, size.x, size.y);
        gl::setBlending(gl::Blending::overlay);
        sprites_.begin(glm::ortho(0.0f, float(size.x), 0.0f, float(size.y)), vertices);
        for (std::size_t group = 0, first = 0; group < ends.size(); first = ends[group++]) {
            const DrawList::Batch& batch = batches[groups.order[groups.begin(group)]];
            clip(batch.clip, size);
            const auto inset = std::ranges::find(insets_, batch.picture, &Inset::picture);
            if (inset != insets_.end())
                sprites_.draw(*inset->resolved, first, ends[group] - first);
            else
                sprites_.draw(batch.picture, first, ends[group] - first);
        }
        clip(std::nullopt, size);
    }

    static void clip(const std::optional<Rect>& area, glm::ivec2 size) {
        (area ? glEnable : glDisable)(GL_SCISSOR_TEST);
        if (!area) return;
        const auto pixel = [size](float x, float y) {
            return glm::ivec2(glm::clamp(glm::round(Vec2(x, y)), Vec2(0), Vec2(size)));
        };
        const glm::ivec2 low = pixel(area->x, area->y), high = pixel(area->x + area->width, area->y + area->height);
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }

    bool software_;
    GLenum format_ = formatOfWindow();
    std::optional<SmoothCanvas> world_;
    OverlayLayer overlayLayer_; ///< For a world smoothed on the processor.
    OverlayTrimmer trimmer_;
    std::optional<gl::Canvas> offScreen_;
    std::vector<Inset> insets_;
    std::optional<Prepared> prepared_;
    EffectsPass::Shown firstEffects_; ///< Of the prepared world's first view.
    /// The first view's scene in the last frame prepared, when it could have had a backdrop.
    std::optional<Backdrop::Scene> standing_;
    Backdrop backdrop_;

    Lighting lighting_;
    Textures textures_;
    Surfaces surfaces_;
    Shadows shadows_;
    Sky sky_;
    Sprites sprites_{textures_};
    SurfacePass::Shaders surfaceShaders_;
    SurfacePass surfacePass_{textures_, stream, shadows_, surfaceShaders_};
    /// For the views above the first, which is still being chosen while they are drawn, and for pictures.
    SurfacePass upperPass_{textures_, stream, shadows_, surfaceShaders_};
    SurfacePass backdropPass_{textures_, stream, shadows_, surfaceShaders_};
    EffectsPass effectsPass_{sprites_};
};

Renderer::Driver Renderer::currentDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* mark : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(mark) != name.npos) return Driver::software;
    return Driver::graphicsCard;
}

Renderer::Renderer(Driver driver) : passes_(std::make_unique<Passes>(driver)) {}

Renderer::~Renderer() = default;

bool Renderer::draw(const DrawList& overlay, const Meanwhile& meanwhile, const ScreenMemorySource& memory) {
    return passes_->drawFrame(overlay, 0, meanwhile, memory);
}

void Renderer::drawUnseen(const DrawList& overlay, const Meanwhile& meanwhile) {
    passes_->drawFrame(overlay, passes_->offScreen(), meanwhile);
    glFinish();
}

Bitmap Renderer::capture(const DrawList& overlay, const Meanwhile& meanwhile) {
    Bitmap bitmap{screen().size};
    // The frame keeps the size that it began with, whatever `meanwhile` does.
    const GLuint drawnInto = passes_->offScreen();
    drawUnseen(overlay, meanwhile);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawnInto);
    const auto rowLength = std::size_t(bitmap.size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowLength * std::size_t(bitmap.size.y));
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= rowLength)
        bitmap.bytes.insert(bitmap.bytes.end(), end - rowLength, end);
    return bitmap;
}

Renderer::Statistics Renderer::statistics() const {
    return {passes_->stream.trianglesDrawn, passes_->stream.draws};
}

} // namespace redoubt
