#include <algorithm>

#include "platform/animation/clip_player.h"
#include "platform/core/resources.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// Every model is shown at this length, which suits the shadow maps whether it is a cartridge or a hangar.
constexpr float shownLength = 12;
constexpr int posesPerClip = 8;

Model& stand(Studio& studio, const std::string& name) {
    auto& model = createObject(name).add<Model>(name);
    model.object().setLocalScale(Vec3(shownLength / std::max(glm::length(model.bounds().size()), 0.01f)));
    studio.addGround(std::min(model.bounds().min.y, 0.0f));
    createObject("Lighting").add<SceneLighting>(Lighting{.sunHeight = 38, .sunHeading = 75, .hazeDistance = 1500});
    return model;
}

void showModel(Studio& studio, const std::string& name) {
    const Bounds box = stand(studio, name).setFixed().bounds();
    studio.resize(640, 560);
    for (const Vec2& angles : {Vec2(30, 16), Vec2(95, 5), Vec2(215, 28)}) {
        studio.lookAt(box, angles.x, angles.y);
        studio.snap();
    }
}

/// A row of poses for each clip.
void showClips(Studio& studio, const std::string& name) {
    Model& model = stand(studio, name).setFixed();
    auto& player = model.object().add<ClipPlayer>(name);
    studio.resize(240, 280);
    studio.lookAt(model.bounds(), 62, 10);
    for (const ClipData& clip : model.asset().clips) {
        player.stop();
        player.play(clip.name);
        player.state(clip.name).speed = clip.length / posesPerClip / Studio::frame;
        for (int pose = 0; pose < posesPerClip; ++pose) {
            studio.step();
            studio.snap();
        }
    }
}

const GalleryWing wing([](Exhibits& exhibits) {
    const auto folder = assetPath("models");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(folder), name = path.substr(0, path.find(".glb"));
        // Places have exhibits of their own, and their solids are never drawn.
        if (name == path || name.starts_with("places/") || name.starts_with("solids/")) continue;
        // Some hold only joints and their clips.
        if (std::ranges::all_of(loadModel(name).nodes, [](const ModelNode& node) { return node.meshes.empty(); }))
            continue;
        exhibits["models/" + name] = [name](Studio& studio) { showModel(studio, name); };
        if (!loadModel(name).clips.empty())
            exhibits["clips/" + name] = [name](Studio& studio) { showClips(studio, name); };
    }
});

} // namespace
} // namespace redoubt
