/*
 * Runs small scenery behaviours one at a time in a bare runtime and checks what they leave on
 * lights, materials, layers and input. Each test spawns its component, lets frames pass or calls
 * it directly, then reads the result. Parts a component relies on are added in the spawn callback.
 */
#include "battle/scenery/dressing.h"

#include "platform/input/input.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "support/physics_test.h"

namespace redoubt {
namespace {

using DressingTest = RuntimeTest;

TEST_F(DressingTest, TwoLightsFlickerApartWithinTheirLimits) {
    const auto withLight = [](Lightflicker& flicker) { flicker.object().add<Light>(); };
    Lightflicker &one = spawn<Lightflicker>(withLight), &other = spawn<Lightflicker>(withLight);
    std::vector<float> seen;
    float widestGap = 0;
    for (int i = 0; i < 150; ++i) {
        // Both lights are sampled on the same frame, so widestGap shows that they don't flicker in
        // step, while seen gives the range of one of them.
        step();
        seen.push_back(one.mylight->intensity);
        widestGap = std::max(widestGap, std::abs(seen.back() - other.mylight->intensity));
    }
    const auto [dimmest, brightest] = std::ranges::minmax(seen);
    EXPECT_GE(dimmest, 0.5f);
    EXPECT_LE(brightest, 2.5f);
    EXPECT_GT(brightest - dimmest, 0.3f);
    EXPECT_GT(widestGap, 0.1f);
}

TEST_F(DressingTest, WaterFlowsOnWithoutWrapping) {
    auto& water = spawn<Wateroffset>([](Wateroffset& made) { made.object().add<MeshRenderer>(squareMesh()); });
    runFor(25);
    // After 25 seconds at 0.1 per second the offset is 2.5; a wrapped one would read 0.5.
    EXPECT_THAT(Vec3(water.r->material.textureOffset, 0), IsNear(Vec3(2.5f, 0, 0), 0.01f));
}

TEST_F(DressingTest, AWatcherFollowsItsTargetAndOutlivesIt) {
    auto& watcher = spawn<TargetLookAt>();
    watcher.lookAtObj = createObject("Target");
    watcher.lookAtObj->setPosition({-4, 0, 0});
    step();
    // The target is gone before the second step, so the watcher must cope with a dead reference
    // and keep its last heading.
    watcher.lookAtObj->destroyNow();
    step();
    EXPECT_THAT(watcher.object().forward(), IsNear(-worldRight, 0.001f));
}

TEST_F(DressingTest, RenderersChangeLayerOnlyWhenTheyShouldRender) {
    auto& setUp = spawn<SetUpRenderers>();
    SceneObject& body = createObject("Body");
    setUp.renderers = {body.add<MeshRenderer>(cubeMesh())};
    setUp.SetupRenderer();
    EXPECT_EQ(body.layer(), 9);
    setUp.SetupViewWeaponRenderer();
    EXPECT_EQ(body.layer(), 12);
    setUp.shouldRender = false;
    // Layer 12 is left from the call before, so a 9 here would mean that shouldRender was ignored.
    setUp.SetupRenderer();
    EXPECT_EQ(body.layer(), 12);
}

TEST_F(DressingTest, TheCompatibilitySettingReachesTheTouchLayer) {
    spawn<UICompatibility>().SetCompatibility(1);
    EXPECT_EQ(input().widgetCompatibility, 1);
}

} // namespace
} // namespace redoubt
