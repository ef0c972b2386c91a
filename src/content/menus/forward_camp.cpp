/*
 * Furnishes the scene behind the menus with land, a camp, a tank, a soldier, a helicopter and the
 * camera that looks at them. Only the soldier and the helicopter move: both loop a clip, and
 * Circuit also flies the helicopter round. The rest is marked as fixed.
 */
#include "content/menus/forward_camp.h"

#include <cmath>

#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"

namespace redoubt {
namespace {

/// Carries its object round a level ellipse, facing the way that it goes.
class Circuit final : public Component {
public:
    Circuit(Vec3 centre, Vec2 radii, float lapSeconds) : centre_(centre), radii_(radii), lapSeconds_(lapSeconds) {}

private:
    void onActivate() override { onFrame(); }
    void onFrame() override {
        constexpr float lean = 9;
        // Worked out afresh from the scene's clock, so the path does not drift or depend on the
        // frame rate. The lap time must not be zero.
        const float angle = glm::radians(360 * timeSinceSceneLoad() / lapSeconds_);
        // With the values used below, a lap starts at (2, 30, 105), the point nearest the camera,
        // and reaches (50, 30, 150) after 6.5 seconds.
        object().setPosition(centre_ + Vec3(radii_.x * std::sin(angle), 0, -radii_.y * std::cos(angle)));
        // This is the derivative of the position by angle, hence the direction of travel.
        object().setForward({radii_.x * std::cos(angle), 0, radii_.y * std::sin(angle)});
        // Must follow setForward, which resets the heading, or the lean would add up from frame to
        // frame.
        object().rotate({lean, 0, lean});
    }

    Vec3 centre_;
    Vec2 radii_;
    float lapSeconds_;
};

Lighting sundown() {
    return {.sunHeight = 19,
            .sunHeading = 118,
            .sunColor = rgb(0xffc488),
            .sunStrength = 1.3f,
            .skyLight = rgb(0x94a0d0),
            .groundLight = rgb(0x8c7468),
            .zenith = rgb(0x3f62a8),
            .haze = rgb(0xecbc98),
            .glow = rgb(0xffc078),
            .hazeDistance = 620,
            .cloudColor = rgb(0xffd4ac),
            .cloudCover = 0.45f};
}

// The clip is looked up under the same model name as the body, so the model must contain it.
Model& addMoving(SceneObject& object, std::string_view model, const char* clip) {
    Model& body = object.add<Model>(model);
    auto& player = object.add<ClipPlayer>(model);
    player.state(clip).wrap = Wrap::loop;
    player.defaultClip = AnimationClip(model, clip);
    player.playAutomatically = true;
    return body;
}

} // namespace

void addForwardCamp(Scene& scene) {
    SceneObject& land = scene.create("Land");
    land.add<SceneLighting>(sundown());
    land.add<Model>("places/forward_camp_land").setFixed();
    scene.create("Camp").add<Model>("places/forward_camp").setFixed();
    scene.create("Tank", {6.6f, 0, 14}, {0, 232, 0}).add<Model>("vehicles/tank_friendly").setFixed();

    addMoving(scene.create("Ranger", {0.12f, 0, 0}, {0, 158, 0}), "soldiers/ranger", "idle")
        .part("gun_1")
        .setActive(false);
    SceneObject& helicopter = scene.create("Helicopter");
    addMoving(helicopter, "vehicles/helicopter_friendly", "fly").setCastsShadows(false);
    helicopter.add<Circuit>(Vec3(2, 30, 150), Vec2(48, 45), 26);

    // It stands still, so that what does not move is drawn once rather than in every frame the menu is up.
    SceneObject& camera = scene.create("Camera", {0, 1.25f, -3.1f});
    camera.setTag("MainCamera");
    Camera& view = camera.add<Camera>();
    view.fieldOfView = 40;
    view.fixed = true;
    // Looks up by nearly 5 degrees: 0.5 higher over a distance of 6.1.
    camera.lookAt({0, 1.75f, 3});
}

} // namespace redoubt
