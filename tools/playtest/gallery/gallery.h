#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "playtest/game_run.h"

namespace redoubt {

/// A fresh run of the game, in an empty scene, in which one exhibit is set up and photographed.
class Studio : public GameRun {
public:
    /// With a language, every screen is shown in it, however the exhibit would choose.
    Studio(std::filesystem::path stem, std::uint64_t seed, std::string language = {});

    /// The language that every screen must be shown in; empty when the exhibit may choose.
    const std::string& language() const { return language_; }

    /// Of the pictures from now on; 1280 x 720 at first. Widgets follow it in the next step.
    void resize(int width, int height);
    /// Loads a scene that `build` makes, in place of the open ones, and steps through its first frame.
    void openScene(SceneBuilder build);

    /// Places the studio's own camera, which is the main one unless the scene has another, and draws over all.
    Camera& look(Vec3 from, Vec3 at, float fieldOfView = 50);
    /// Places it so that `box` fills the picture, seen from `heading` (0 is from +z, 90 from +x) and `height` degrees
    /// up.
    Camera& lookAt(const Bounds& box, float heading = 35, float height = 18);
    /// Level, sandy ground to the horizon.
    SceneObject& addGround(float height = 0);

    /// Adds the screen as it is now to the sheet, whose frames are laid out in rows. Logs an error for each text
    /// on show that a player would trip over, once in an exhibit.
    void snap();
    /// So many frames, that many seconds apart.
    void snapStrip(int frames, float interval);
    /// Writes the sheet, or the screen if nothing was snapped, as NAME-suffix.png, and starts a new sheet.
    /// An exhibit's last sheet, or its only picture, is written without being asked for.
    void save(const std::string& suffix = {});
    void finish();

private:
    std::filesystem::path stem_;
    std::string language_;
    std::set<std::string> faults_;
    std::vector<Bitmap> sheet_;
    bool saved_ = false;
    Ref<Camera> camera_;
};

/// Exhibits by name: "hud/battle" is drawn to hud/battle.png.
using Exhibits = std::map<std::string, std::function<void(Studio&)>>;

/// One of these in each file of this folder puts that file's exhibits in the gallery:
///
///     const GalleryWing wing([](Exhibits& exhibits) { exhibits["hud/battle"] = showBattleDisplay; });
struct GalleryWing {
    explicit GalleryWing(void (*list)(Exhibits&));
};

} // namespace redoubt
