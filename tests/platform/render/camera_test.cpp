#include "platform/render/camera.h"

#include "support/physics_test.h"

namespace redoubt {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    auto& camera = spawn<Camera>();
    camera.fieldOfView = 90;
    camera.object().place({10, 0, 0}, fromAngles({0, 90, 0}));

    // Facing +x, -z lies to the right; at 90 degrees the top of the screen is as far up as it is ahead.
    const Vec3 point{14, 4, -2};
    EXPECT_THAT(camera.worldToScreen(point), IsNear(Vec3(640 + 180, 720, 4), 0.01f));
    EXPECT_THAT(camera.screenToWorld({820, 720, 4}), IsNear(point, 0.01f));
    const Ray ray = camera.screenRay({820, 720});
    EXPECT_THAT(ray.at(glm::distance(ray.origin, point)), IsNear(point, 0.01f));
    EXPECT_LT(camera.worldToScreen({5, 0, 0}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstTaggedOneThatIsOn) {
    spawn<Camera>();
    EXPECT_FALSE(Camera::main());

    const auto tagged = [](Camera& camera) { camera.object().setTag("MainCamera"); };
    Camera &first = spawn<Camera>(tagged), &second = spawn<Camera>(tagged);
    EXPECT_EQ(Camera::main().get(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main().get(), &second);
}

} // namespace
} // namespace redoubt
