/*
 * Draws small scenes, reads the frames back and checks single pixels, whole frames or the
 * renderer's statistics. The fixture sets up a camera, a light and an off-screen window; a test
 * adds cubes, pictures, particles or quads and asks for the colour at a point of the world or of
 * the screen. Asking captures a new frame, so the answer fits the scene at that moment and the
 * statistics afterwards belong to that frame. One renderer lives through a test, so what it keeps
 * between frames is tested too. The tests run for both drivers.
 */
#include "platform/render/renderer.h"

#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/assets/image_file.h"
#include "platform/core/resources.h"
#include "platform/host/window.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/private/backdrop.h"
#include "platform/render/private/clear_cells.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

const Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff), black = rgb(0x000000);

// Compares red, green and blue and ignores alpha, since Vec3 drops the fourth component. Each
// channel may be off by less than 0.03, which is at most 7 steps of 255.
MATCHER_P(LooksLike, expected, "") {
    return glm::all(glm::lessThan(glm::abs(Vec3(arg) - Vec3(expected)), Vec3(0.03f)));
}

/// Two pixels side by side.
Picture redThenGreen() {
    // Four bytes to a pixel: red, green, blue, alpha.
    const std::uint8_t bytes[] = {255, 0, 0, 255, 0, 255, 0, 255};
    Picture picture = Picture::blank(2, 1);
    picture.write(0, 0, 2, 1, bytes);
    return picture;
}

Picture greenPixel() {
    const std::uint8_t bytes[] = {0, 255, 0, 255};
    Picture picture = Picture::blank(1, 1);
    picture.write(0, 0, 1, 1, bytes);
    return picture;
}

/// A camera at the origin that looks along +z at black, in clear air.
class RendererTest : public RuntimeTest, public testing::WithParamInterface<Renderer::Driver> {
protected:
    // The members are already built when this body runs, so camera and lighting may be used here.
    // Unlimited haze distance keeps colours unmixed; a test that assigns a whole new Lighting
    // loses this setting and must give its own.
    RendererTest() {
        screen().size = {160, 120};
        camera.background = Camera::Background::color;
        lighting.hazeDistance = unlimited;
    }

    // The position is the cube's centre, so the face toward the camera lies half a depth nearer: a
    // cube at z = 5 with size 1 starts at z = 4.5. All of these objects are named "Cube", which
    // lookDownOnGround relies on.
    static MeshRenderer& addCube(Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& cube = createObject("Cube");
        cube.setPosition(position);
        cube.setLocalScale(size);
        return cube.add<MeshRenderer>(cubeMesh());
    }

    // Being unlit, the cube shows its tint whatever the sun does, so a test can compare a pixel
    // with the tint itself.
    static MeshRenderer& addFlatCube(Color color, Vec3 position, Vec3 size = Vec3(1)) {
        MeshRenderer& cube = addCube(position, size);
        cube.material.tint = color;
        cube.material.unlit = true;
        return cube;
    }

    /// Ground at y = 0, seen from above, under a sun that throws shadows 1 m toward -x for each metre of height.
    void lookDownOnGround(Vec3 spot = {}) {
        // Any object named "Cube" counts as the ground, so the first call must come before a test
        // adds cubes of its own. Later calls find one and just move the camera. The ground's
        // centre is at -0.5 with a height of 1, which puts its top at y = 0.
        if (!findByName("Cube")) addCube({0, -0.5f, 0}, {900, 1, 900}).fixed = true;
        camera.object().place(spot + worldUp * 12.0f, fromAngles({90, 0, 0}));
        lighting.sunHeight = 45;
        lighting.sunHeading = 90;
    }

    /// A picture baked as the game's own are, with the colour of each column.
    Picture bake(const std::string& name, glm::ivec2 size, const std::function<glm::u8vec4(int x)>& colourAt) const {
        // The type of the callback's parameter picks the overload. This lambda takes a glm::ivec2,
        // so the call goes to the version below and does not recurse.
        return bake(name, size, [&](glm::ivec2 texel) { return colourAt(texel.x); });
    }
    /// With the colour of each texel.
    Picture bake(const std::string& name, glm::ivec2 size,
                 const std::function<glm::u8vec4(glm::ivec2 texel)>& colourAt) const {
        Bitmap bitmap{size};
        // Rows are the outer loop because the bytes are appended in order, row after row, four to
        // a texel.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const glm::u8vec4 colour = colourAt({x, y});
                bitmap.bytes.insert(bitmap.bytes.end(), {colour.r, colour.g, colour.b, colour.a});
            }
        std::filesystem::create_directories(bakery);
        writePng(bakery / (name + ".png"), bitmap);
        // The picture is named as an asset: relative to the pictures folder and without the ".png"
        // that was written.
        return Picture(std::filesystem::relative(bakery / name, assetPath("pictures")).string());
    }

    // Each call draws a whole new frame with the current overlay. Use capture once and read the
    // bitmap when several points must come from the same frame.
    Color pixel(Vec2 screenPoint) {
        const Bitmap frame = renderer.capture(overlay);
        // Screen points count y from the bottom and bitmap rows from the top, hence the flip: in a
        // frame 120 high, y = 110 reads row 9.
        return Vec4(frame.at(int(screenPoint.x), frame.size.y - 1 - int(screenPoint.y))) / 255.0f;
    }
    // The point is only projected, so the colour is that of whatever is nearest on that line of
    // sight, which need not lie at the point.
    Color seenAt(Vec3 point) { return pixel(camera.worldToScreen(point)); }
    // Red stands for brightness, which serves for white and grey surfaces and for red ones.
    float brightnessAt(Vec3 point) { return seenAt(point).r; }

    ~RendererTest() override { std::filesystem::remove_all(bakery); }

    // The process id keeps test processes that run side by side from writing into, or removing,
    // each other's pictures.
    const std::filesystem::path bakery =
        std::filesystem::temp_directory_path() / format("redoubt-pictures-{}", getpid());
    // Members are built in this order and destroyed in reverse, so the window is there before the
    // renderer and outlives it. Its size is not the frame's, which follows screen().size.
    Window context{"Test", {16, 16}, Window::Mode::offScreen};
    Renderer renderer{GetParam()};
    // Quads stay in the list until a test replaces it, so each later pixel() draws them again.
    DrawList overlay;
    Camera& camera = createObject("Camera").add<Camera>();
    Lighting& lighting = createObject("Lighting").add<SceneLighting>().lighting;
};

// The blue cube has a negative width, which mirrors it and turns its triangles the other way
// round; it must still show. Its position off both axes, with black at the opposite x, would
// reveal a picture flipped from left to right.
TEST_P(RendererTest, DrawsThingsWhereTheCameraSaysTheyAreAndNearerOnesInFront) {
    addFlatCube(green, {0, 0, 9}, {3, 3, 1});
    addFlatCube(red, {0, 0, 5}, Vec3(0.5f));
    addFlatCube(blue, {2.5f, 1.5f, 5}, {-0.5f, 0.5f, 0.5f});

    EXPECT_THAT(seenAt({0, 0, 5}), LooksLike(red));
    EXPECT_THAT(seenAt({1, 1, 9}), LooksLike(green));
    EXPECT_THAT(seenAt({2.5f, 1.5f, 5}), LooksLike(blue));
    EXPECT_THAT(seenAt({-2.5f, 1.5f, 5}), LooksLike(black));
}

// The cube stands 5 m away. A nearest of 6 hides it, and so does a farthest of 4. With farthest at
// 6 it would show again, so the last check rests on setEnabled alone.
TEST_P(RendererTest, LayersSwitchesAndRangesHideARenderer) {
    MeshRenderer& cube = addFlatCube(red, {0, 0, 5});
    const auto shown = [&] { return brightnessAt({0, 0, 5}) > 0.5f; };

    camera.layers = maskOf(3);
    EXPECT_FALSE(shown());
    cube.object().setLayer(3);
    EXPECT_TRUE(shown());
    cube.nearest = 6;
    EXPECT_FALSE(shown());
    cube.nearest = 0;
    cube.farthest = 4;
    EXPECT_FALSE(shown());
    cube.farthest = 6;
    cube.setEnabled(false);
    EXPECT_FALSE(shown());
}

TEST_P(RendererTest, AWeaponCameraDrawsOverANearerWorld) {
    // The green wall is nearer than the red cube, so red can win only if the second camera does
    // not test against the depths that the first one left.
    addFlatCube(green, {0, 0, 2}, {9, 9, 1});
    addFlatCube(red, {0, 0, 8}).object().setLayer(12);
    camera.layers = maskOf(0);
    auto& weaponCamera = createObject("Weapon camera").add<Camera>();
    weaponCamera.layers = maskOf(12);
    weaponCamera.background = Camera::Background::keep;
    weaponCamera.depth = 1;

    EXPECT_THAT(seenAt({0, 0, 8}), LooksLike(red));
    // Beside the red cube the wall must survive, since the weapon camera keeps what is already
    // drawn.
    EXPECT_THAT(seenAt({3, 0, 8}), LooksLike(green));
    // Cameras draw in order of depth. At -1 the weapon camera goes first and the world camera then
    // paints over its cube.
    weaponCamera.depth = -1;
    EXPECT_THAT(seenAt({0, 0, 8}), LooksLike(green));
}

// A caster at a height of 3 and x = 3 shades x = 0. Moving it 3 m along z must darken the new spot
// and light the old one again, and destroying it must leave no shadow behind. Both kinds of caster
// go through the same steps.
TEST_P(RendererTest, ShadowsFollowFixedAndMovingCasters) {
    lookDownOnGround();
    const float sunlit = brightnessAt({0, 0, 0});
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed);
        MeshRenderer& caster = addCube({3, 3, 0});
        caster.fixed = fixed;
        EXPECT_LT(brightnessAt({0, 0, 0}), sunlit - 0.2f);
        EXPECT_NEAR(brightnessAt({0, 0, 3}), sunlit, 0.02f);

        caster.object().setPosition({3, 3, 3});
        EXPECT_NEAR(brightnessAt({0, 0, 0}), sunlit, 0.02f);
        EXPECT_LT(brightnessAt({0, 0, 3}), sunlit - 0.2f);

        caster.object().destroyNow();
        EXPECT_NEAR(brightnessAt({0, 0, 3}), sunlit, 0.02f);
    }
}

// While the camera stands still, what does not move is copied in from a backdrop drawn once, and each frame looks
// as it would drawn whole: with what moves, its shadow, and every change to what is fixed.
TEST_P(RendererTest, ACameraThatStandsStillSeesWhatItWouldSeeInAFrameDrawnWhole) {
    lookDownOnGround();
    // Paving, so that a shadow falls on some of the ground's triangles and not on the others.
    for (float x = -8; x <= 8; x += 2)
        for (float z = -8; z <= 8; z += 2) addCube({x, 0.01f, z}, {1.9f, 0.02f, 1.9f}).fixed = true;
    addCube({-3, 1, 2}, {1, 2, 1}).fixed = true;
    MeshRenderer& post = addCube({2, 0.5f, -3});
    post.fixed = true;
    post.material.tint = green;
    MeshRenderer& walker = addCube({3, 3, 0});

    // Draws the scene with a brand new renderer, which has nothing kept from earlier frames, and
    // with the one under test, and demands that the two agree in every pixel exactly. Returns the
    // triangles that the tested renderer drew for its frame, by which the test tells a kept
    // backdrop from a whole frame.
    const auto drawnNow = [&](const char* when) {
        SCOPED_TRACE(when);
        // The same maps of the sun's shadows as the renderer that goes on drawing, since the camera is where it was.
        const Bitmap expected = Renderer(GetParam()).capture(overlay), shown = renderer.capture(overlay);
        int wrong = 0;
        for (int y = 0; y < shown.size.y; ++y)
            for (int x = 0; x < shown.size.x; ++x) wrong += shown.at(x, y) != expected.at(x, y);
        EXPECT_EQ(wrong, 0);
        return renderer.statistics().triangles;
    };
    // The count of this first frame is not used, because the maps of the sun's shadows are drawn
    // in it too. The second frame gives the figure to compare with.
    drawnNow("first, with the sun's maps");
    const std::size_t whole = drawnNow("whole");
    EXPECT_EQ(drawnNow("a camera that may move"), whole);
    // Only a camera marked as fixed may use a backdrop; the equal count just before shows that
    // standing still is not enough.
    camera.fixed = true;
    drawnNow("standing");
    drawnNow("with the backdrop drawn");
    const std::size_t kept = drawnNow("with the backdrop kept");
    if (GetParam() == Renderer::Driver::software)
        EXPECT_LT(kept, whole);
    else
        EXPECT_EQ(kept, whole) << "A graphics card draws every frame whole";

    // A step that keeps its shadow within the room left around it.
    walker.object().setPosition({3.2f, 3, 0});
    // An equal count shows that the backdrop was kept and that this small step did not enlarge the
    // part drawn afresh.
    EXPECT_EQ(drawnNow("a step aside"), kept);
    // Beyond it, and until the backdrop may be drawn again.
    walker.object().setPosition({3, 3, 6});
    drawnNow("a walk away");
    // The waiting time must pass before a backdrop can be drawn again. Until then the frames still
    // have to be right, which is why each change is checked both before and after this step.
    step(Backdrop::leastFramesBetweenDraws);
    drawnNow("the backdrop drawn again");
    drawnNow("and kept");

    // Changing something fixed makes the kept backdrop outdated. The frame right after the change
    // must already show the new colour, though the waiting time has not passed.
    post.material.tint = blue;
    drawnNow("a fixed surface repainted");
    step(Backdrop::leastFramesBetweenDraws);
    drawnNow("repainted, with the backdrop drawn again");
    drawnNow("and kept");
    post.object().setPosition({2, 0.5f, -1});
    drawnNow("a fixed surface moved");
    step(Backdrop::leastFramesBetweenDraws);
    drawnNow("moved, with the backdrop drawn again");
    drawnNow("and kept");

    // From elsewhere, where the backdrop shows ground.
    lookDownOnGround({-5, 0, 0});
    camera.object().lookAt({2, 1, -1});
    // The camera is still marked as fixed but has been moved. One frame is drawn and ignored, and
    // the next must show the blue post from the new place, not the view that was kept from the old
    // one.
    seenAt({2, 1, -1});
    const Color top = seenAt({2, 1, -1});
    EXPECT_GT(top.b, top.r + 0.3f) << "Where the camera stands now";
}

// A surface that glows is not drawn with shadows, which it would not show; one that takes light still shows them.
TEST_P(RendererTest, AGlowingSurfaceThatBlendsShowsNoShadowAndALitOneDoes) {
    lookDownOnGround();
    // The sheet reaches from z = -3 to z = 6, so the shaded point at z = 0 and the sunlit one at z
    // = 3 both lie on it. Its top is at y = 0.06, the height at which they are read.
    MeshRenderer& sheet = addCube({0, 0.05f, 1.5f}, {9, 0.02f, 9});
    sheet.castsShadows = false;
    // An alpha just below 1 makes the sheet blend while hiding nearly all of the ground, whose own
    // shadow would otherwise show through in the unlit case.
    sheet.material.tint = Color(0.8f, 0.8f, 0.8f, 0.99f);
    addCube({3, 3, 0});
    for (const bool unlit : {false, true}) {
        SCOPED_TRACE(unlit);
        sheet.material.unlit = unlit;
        const float shaded = brightnessAt({0, 0.06f, 0}), sunlit = brightnessAt({0, 0.06f, 3});
        if (unlit)
            EXPECT_NEAR(shaded, sunlit, 0.01f);
        else
            EXPECT_LT(shaded, sunlit - 0.2f);
    }
}

// The cube at (10, 10, 150) shades (0, 0, 150), which is looked at from 150 m away through a
// narrow field of view. Then the camera jumps to z = 420, where a shadow must appear that lay far
// outside the first view.
TEST_P(RendererTest, FixedShadowsReachFarAndGoAlongWithTheCamera) {
    lookDownOnGround();
    addCube({10, 10, 150}, Vec3(8)).fixed = true;
    addCube({3, 3, 420}).fixed = true;
    const float sunlit = brightnessAt({0, 0, 0});

    camera.fieldOfView = 8;
    camera.object().lookAt({0, 0, 150});
    EXPECT_LT(brightnessAt({0, 0, 150}), sunlit - 0.2f);

    camera.fieldOfView = 60;
    lookDownOnGround({0, 0, 420});
    EXPECT_LT(brightnessAt({0, 0, 420}), sunlit - 0.2f);
}

// Triangles that lie wholly so far off that the edges of shadows are no longer softened there are drawn more cheaply.
// A shadow that runs from near the eye into the distance looks the same on paving, whose stones each lie near or far,
// as on one piece of ground, each of whose triangles reaches from under the eye to the horizon.
TEST_P(RendererTest, AShadowLooksTheSameOnPavingNearAndFarAsOnOnePieceOfGround) {
    camera.object().place({0, 2.5f, 0}, fromAngles({9, 0, 0}));
    lighting.sunHeight = 45;
    lighting.sunHeading = 90;
    // The wall is 4 m high with its near side at x = 2.5, so its shadow covers the ground from x =
    // 2.5 to x = -1.5 and runs away from the eye for 160 m.
    addCube({3, 2, 80}, {1, 4, 160}).fixed = true;
    MeshRenderer& ground = addCube({0, -0.5f, 0}, {900, 1, 900});
    ground.fixed = true;
    const Bitmap whole = renderer.capture(overlay);

    // The ground goes before the paving comes, or both would lie at y = 0 and the second picture
    // would show a mixture of them. The wall stays.
    ground.object().destroyNow();
    // Stones are 2 m wide up to z = 39 and 8 m wide from z = 41, so the far part is covered with
    // fewer cubes. The last row is centred at z = 145 and ends at z = 149.
    for (float z = 1; z < 150; z += z < 40 ? 2.0f : 8.0f) {
        const float size = z < 40 ? 2 : 8;
        for (float x = -24; x < 12; x += size) addCube({x, -0.05f, z}, {size, 0.1f, size}).fixed = true;
    }
    const Bitmap paved = renderer.capture(overlay);

    // Away from where the paving ends.
    const auto nearTheEnd = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const glm::ivec2 at = glm::clamp(glm::ivec2(x + dx, y + dy), glm::ivec2(0), paved.size - 1);
                if (glm::ivec3(paved.at(at.x, at.y)) == glm::ivec3(0)) return true;
            }
        return false;
    };
    int compared = 0, largest = 0;
    for (int y = 0; y < paved.size.y; ++y)
        for (int x = 0; x < paved.size.x; ++x) {
            if (nearTheEnd(x, y)) continue;
            ++compared;
            const glm::ivec3 difference = glm::abs(glm::ivec3(paved.at(x, y)) - glm::ivec3(whole.at(x, y)));
            largest = std::max({largest, difference.r, difference.g, difference.b});
        }
    // Without this, a paving that failed to show would leave nothing to compare and the test would
    // pass.
    EXPECT_GT(compared, paved.size.x * paved.size.y / 3);
    EXPECT_LE(largest, 4);
}

// The ridge is 400 m long and shades the strip from x = -1 to x = 1. The camera moves along it in
// steps of 1.5 m and each place is checked in the first frame drawn there, so a map that is only
// partly redrawn at that moment shows up as a missing shadow at x = 0 or a false one at x = -4.
TEST_P(RendererTest, FixedShadowsStayWholeWhileTheirMapsAreDrawnAfreshOnTheWay) {
    lookDownOnGround();
    addCube({3, 3, 0}, {1, 1, 400}).fixed = true;
    const float sunlit = brightnessAt({-4, 0, 0});
    for (float z = 0; z < 130; z += 1.5f) {
        lookDownOnGround({0, 0, z});
        ASSERT_LT(brightnessAt({0, 0, z}), sunlit - 0.2f) << z;
        ASSERT_NEAR(brightnessAt({-4, 0, z}), sunlit, 0.02f) << z;
    }
}

TEST_P(RendererTest, APointLightBrightensOnlyWhatIsInItsRange) {
    // With the sun's strength at 0, dim is what the remaining light gives. The lamp hangs at y = 1
    // with a range of 4, and the point at x = 5 is about 5.1 m away from it, so it must stay dim.
    // The second lamp is as far from the origin, which is why the origin falls back to dim once
    // the first is disabled.
    lookDownOnGround();
    lighting.sunStrength = 0;
    const float dim = brightnessAt({0, 0, 0});
    auto& light = createObject("Lamp").add<Light>();
    light.object().setPosition({0, 1, 0});
    light.range = 4;

    EXPECT_GT(brightnessAt({0, 0, 0}), dim + 0.15f);
    EXPECT_NEAR(brightnessAt({5, 0, 0}), dim, 0.01f);
    auto& second = createObject("Lamp").add<Light>();
    second.object().setPosition({5, 1, 0});
    second.range = 4;
    EXPECT_GT(brightnessAt({0, 0, 0}), dim + 0.15f);
    EXPECT_GT(brightnessAt({5, 0, 0}), dim + 0.15f);
    light.setEnabled(false);
    EXPECT_NEAR(brightnessAt({0, 0, 0}), dim, 0.01f);
}

TEST_P(RendererTest, HazeHidesHalfOfASurfaceAtItsDistanceAndTheSkyDeepensUpward) {
    // This replaces the whole Lighting, so fields that are not named go back to their defaults.
    lighting = {.zenith = blue, .haze = green, .glow = green, .hazeDistance = 100, .cloudCover = 0};
    // The front face is at z = 100, the haze distance, so half of the red remains and half is the
    // green haze.
    addFlatCube(red, {0, -10, 100.5f}, {20, 20, 1});
    EXPECT_THAT(seenAt({0, -10, 100}), LooksLike(Color(0.5f, 0.5f, 0, 1)));

    camera.background = Camera::Background::sky;
    // Just below the horizon and beside the cube, which ends at x = 10, the sky has the colour of
    // the haze.
    EXPECT_THAT(seenAt({40, -1, 100}), LooksLike(green));
    EXPECT_GT(seenAt({0, 55, 100}).b, 0.6f);
}

// Each round first fills the frame with red and then takes the wall away. Neither sky nor
// background has red in it, so a red pixel in the second frame is one that was not overwritten.
TEST_P(RendererTest, NothingOfTheFrameBeforeShowsWhereTheSkyOrTheBackgroundIs) {
    lighting = {.zenith = blue, .haze = green, .glow = green, .hazeDistance = unlimited, .cloudCover = 0};
    const auto redPixels = [&] {
        const Bitmap frame = renderer.capture(overlay);
        int count = 0;
        // Four bytes to a pixel; a pixel counts as red when its red is above 128 and its green and
        // blue are below 64.
        for (std::size_t i = 0; i + 3 < frame.bytes.size(); i += 4)
            count += frame.bytes[i] > 128 && frame.bytes[i + 1] < 64 && frame.bytes[i + 2] < 64;
        return count;
    };
    MeshRenderer& wall = addFlatCube(red, {}, {60, 60, 1});
    for (const auto background : {Camera::Background::sky, Camera::Background::color}) {
        camera.background = background;
        // Straight up and down, where the sky's triangles meet, and between.
        for (const Vec3& angles :
             {Vec3(-90, 0, 0), Vec3(-30, 45, 0), Vec3(0, 100, 0), Vec3(35, 200, 0), Vec3(90, 0, 0)}) {
            camera.object().place({}, fromAngles(angles));
            wall.object().place(camera.object().forward() * 3.0f, camera.object().rotation());
            wall.setEnabled(true);
            // Makes sure that the frame before really was red, as otherwise the zero below would
            // prove nothing.
            ASSERT_GT(redPixels(), screen().size.x * screen().size.y * 9 / 10);
            wall.setEnabled(false);
            EXPECT_EQ(redPixels(), 0) << "looking " << angles.x << ", " << angles.y;
        }
    }
}

TEST_P(RendererTest, BlendsTransparentAndAdditiveSurfaces) {
    // The glass is added before the wall behind it, so the order of creation would be the wrong
    // one for blending. Half red over blue gives (0.5, 0, 0.5); added to it, the same half red
    // leaves the blue whole and gives (0.5, 0, 1).
    Material& glass = addFlatCube(rgb(0xff0000, 0.5f), {0, 0, 4}).material;
    addFlatCube(blue, {0, 0, 9}, {9, 9, 1});
    const Color wall = seenAt({3, 0, 9});

    EXPECT_THAT(seenAt({0, 0, 4}), LooksLike(Color(wall.b / 2, 0, wall.b / 2, 1)));
    glass.blend = Material::Blend::additive;
    EXPECT_THAT(seenAt({0, 0, 4}), LooksLike(Color(wall.b / 2, 0, wall.b, 1)));
}

// The wall spans x = -2 to 2, so the point at x = -1 lies a quarter across the picture, in its red
// half. An offset of 0.5 brings it to 0.75, in the green half, and half a second of panning at
// speed 1 carries it to 1.25, which wraps round to red.
TEST_P(RendererTest, PicturesSlideAndLightMapsMultiply) {
    MeshRenderer& wall = addFlatCube(Color(1), {0, 0, 4.5f}, {4, 4, 1});
    const Vec3 left{-1, 0, 4};
    wall.material.picture = redThenGreen();
    EXPECT_THAT(seenAt(left), LooksLike(red));
    wall.material.textureOffset.x = 0.5f;
    EXPECT_THAT(seenAt(left), LooksLike(green));
    wall.material.floats["_panning"] = 1;
    runFor(0.5f);
    EXPECT_THAT(seenAt(left), LooksLike(red));

    wall.material.picture = {};
    wall.lightMap = 1;
    // An index for which there is no light map leaves the colour as it is.
    EXPECT_THAT(seenAt(left), LooksLike(Color(1)));
    lightMaps() = {Picture(), redThenGreen()};
    EXPECT_THAT(seenAt(left), LooksLike(red));
    // Both multiply: green light on the red half of the picture leaves nothing.
    wall.material.picture = redThenGreen();
    lightMaps() = {Picture(), Picture(), greenPixel()};
    wall.lightMap = 2;
    EXPECT_THAT(seenAt(left), LooksLike(black));
}

// Hard edges would give only full red and black. Intermediate reds show that the edge pixels are
// mixed.
TEST_P(RendererTest, SlantedEdgesAreSmooth) {
    addFlatCube(red, {0, 0, 3}).object().setAngles({0, 0, 20});
    const Bitmap frame = renderer.capture();
    int blended = 0;
    for (int y = 0; y < frame.size.y; ++y)
        for (int x = 0; x < frame.size.x; ++x) blended += frame.at(x, y).r > 40 && frame.at(x, y).r < 200;
    EXPECT_GT(blended, 40);
}

// The brightness check draws a second frame, so the counts are not those of the first. A cube has
// 12 triangles and at most three of its faces can be seen, hence 6 for each of the 50.
TEST_P(RendererTest, MergesWhatIsFixedAndLeavesOutWhatCannotBeSeen) {
    for (int i = 0; i < 50; ++i) addCube({float(i) - 25, 0, 40}).fixed = true;
    renderer.capture();
    EXPECT_GT(brightnessAt({20, 0, 40}), 0.3f);
    EXPECT_LE(renderer.statistics().draws, 2); // The faces in the sun, and the others.
    EXPECT_LE(renderer.statistics().triangles, 50 * 6);

    camera.object().setAngles({0, 180, 0});
    renderer.capture();
    EXPECT_EQ(renderer.statistics().draws, 0);
}

TEST_P(RendererTest, AFarModelHasFewerTrianglesAndIsStillThere) {
    Model& lorry = createObject("Lorry").add<Model>("scenery/lorry").setCastsShadows(false);
    // Each call places the lorry itself, so the two calls below may be evaluated in either order.
    // The check at its centre guards against a low count that comes from drawing no lorry at all.
    const auto trianglesAt = [&](float distance) {
        lorry.object().place({0, 0, distance}, fromAngles({0, 70, 0}));
        EXPECT_GT(seenAt(lorry.bounds().centre()).g, 0.1f);
        return renderer.statistics().triangles;
    };
    EXPECT_LT(trianglesAt(60), trianglesAt(6) * 0.7);
}

TEST_P(RendererTest, TheOverlayIsUprightClippedAndFollowsWrites) {
    Picture picture = Picture::blank(1, 2, Picture::Format::coverage);
    const std::uint8_t topOnly[] = {255, 0}, both[] = {255, 255};
    // The first byte is the top row, and overlay y counts upward, so red is expected at y = 110
    // and not at y = 10.
    picture.write(0, 0, 1, 2, topOnly);
    overlay.addQuad({}, {0, 0, 160, 120}, blue);
    // A clip applies to the quads added after it: the blue one before still fills the whole
    // screen.
    overlay.setClip(Rect{0, 0, 80, 120});
    overlay.addQuad(picture, {0, 0, 160, 120}, red);

    EXPECT_THAT(pixel({40, 110}), LooksLike(red));
    EXPECT_THAT(pixel({40, 10}), LooksLike(blue));
    EXPECT_THAT(pixel({120, 110}), LooksLike(blue));
    // The quad was added before this write and still shows it, since the list refers to the
    // picture and not to its earlier contents.
    picture.write(0, 0, 1, 2, both);
    EXPECT_THAT(pixel({40, 10}), LooksLike(red));
    // Two rows starting at row 1 would end beyond a picture that has two rows.
    EXPECT_THROW(picture.write(0, 1, 1, 2, both), std::out_of_range);
}

// Half blue over red gives (0.5, 0, 0.5). Half of the dark green (0, 0.5, 0) over that gives
// (0.25, 0.25, 0.25), so the result depends on both quads blending, and in this order.
TEST_P(RendererTest, TheOverlayBlendsOverTheWorldWhereverItLies) {
    addFlatCube(red, {0, 0, 5}, {20, 20, 1});
    overlay.addQuad({}, {60, 40, 40, 40}, Color(0, 0, 1, 0.5f));
    overlay.addQuad({}, {70, 50, 20, 20}, Color(0, 0.5f, 0, 0.5f));
    overlay.addQuad({}, {150, 110, 20, 20}, green); // beyond the corner
    overlay.setClip(Rect{0, 0, 10, 10});
    overlay.addQuad({}, {0, 0, 40, 40}, blue);

    EXPECT_THAT(pixel({65, 45}), LooksLike(Color(0.5f, 0, 0.5f, 1)));
    EXPECT_THAT(pixel({80, 60}), LooksLike(Color(0.25f, 0.25f, 0.25f, 1)));
    EXPECT_THAT(pixel({155, 115}), LooksLike(green));
    EXPECT_THAT(pixel({5, 5}), LooksLike(blue));
    EXPECT_THAT(pixel({20, 20}), LooksLike(red));
    EXPECT_THAT(pixel({120, 20}), LooksLike(red));
}

// A large picture that is mostly clear, as the wounds that spread over the screen are, is coloured only where it is
// not: every pixel comes out as the whole picture leaves it, up to the texels beside a clear cell.
TEST_P(RendererTest, AnOverlayPictureIsColouredOnlyWhereItIsNotClearAndLooksTheSame) {
    addFlatCube(red, {0, 0, 5}, {20, 20, 1});
    const Picture wound = bake("wound", {128, 96}, [](glm::ivec2 texel) {
        // The shown texels are a strip at the left edge, two lone ones inside and part of the last
        // row, so a cut that is too tight anywhere near them loses something visible.
        const bool shows = texel.x < 3 || texel == glm::ivec2(47, 31) || texel == glm::ivec2(20, 16) ||
                           (texel.y == 95 && texel.x > 100);
        return shows ? glm::u8vec4(200, 40, 40, 255) : glm::u8vec4(0);
    });
    const Rect screenArea{0, 0, 160, 120};
    overlay.addQuad(wound, screenArea, Color(1, 1, 1, 0.8f));
    overlay.addQuad(wound, {20, 10, 128, 96});                                      // too small to cut
    overlay.addQuad(wound, {5, 5, 150, 110}, Color(1), {0.25f, 0.25f, 0.5f, 0.5f}); // a part
    const Bitmap cut = renderer.capture(overlay);

    // The same triangles, in an order that is no quad's: drawn whole.
    DrawList whole;
    const auto drawWhole = [&](const Rect& area, Color color, Rect part) {
        DrawList one;
        one.addQuad(wound, area, color, part);
        const auto& corners = one.vertices();
        // The same two triangles with the second one first. Since this order is not recognised as
        // a quad, the renderer cannot trim it.
        const OverlayVertex reordered[] = {corners[0], corners[2], corners[5], corners[0], corners[1], corners[2]};
        whole.addTriangles(wound, reordered);
    };
    drawWhole(screenArea, Color(1, 1, 1, 0.8f), {0, 0, 1, 1});
    drawWhole({20, 10, 128, 96}, Color(1), {0, 0, 1, 1});
    drawWhole({5, 5, 150, 110}, Color(1), {0.25f, 0.25f, 0.5f, 0.5f});
    const Bitmap drawnWhole = renderer.capture(whole);
    int wrong = 0;
    for (int y = 0; y < cut.size.y; ++y)
        for (int x = 0; x < cut.size.x; ++x) wrong += cut.at(x, y) != drawnWhole.at(x, y);
    EXPECT_EQ(wrong, 0);

    float area = 0;
    // The trimmer is also run directly to measure what it leaves. The three quads cover 47988
    // square pixels in all, so less than 28793 may remain, yet more than the 12288 of the small
    // one.
    const DrawList trimmed = OverlayTrimmer().trimmed(overlay);

    for (std::size_t first = 0; first + 3 <= trimmed.vertices().size(); first += 3) {
        const Vec2 a = trimmed.vertices()[first].position, b = trimmed.vertices()[first + 1].position,
                   c = trimmed.vertices()[first + 2].position;
        // Half the cross product of two sides is the area of the triangle, whichever way round it
        // runs.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_LT(area, 0.6f * (160 * 120 + 128 * 96 + 150 * 110)) << "What is clear is left out";
    EXPECT_GT(area, 128 * 96) << "What is small is kept whole";
}

// The point at x = 35 lies under the first three quads and must show the last of them. The two
// quads further right overlap nothing.
TEST_P(RendererTest, OverlayPicturesStayInOrderWhereTheyOverlap) {
    Picture solid = Picture::blank(1, 1, Picture::Format::coverage);
    const std::uint8_t full[] = {255};
    solid.write(0, 0, 1, 1, full);
    overlay.addQuad(solid, {0, 0, 40, 40}, red);
    overlay.addQuad({}, {20, 0, 40, 40}, blue);
    overlay.addQuad(solid, {30, 0, 40, 40}, green); // over the blue, so it may not be drawn with the red
    overlay.addQuad({}, {100, 0, 20, 20}, blue);
    overlay.addQuad(solid, {140, 0, 20, 20}, red);

    EXPECT_THAT(pixel({10, 10}), LooksLike(red));
    EXPECT_THAT(pixel({25, 10}), LooksLike(blue));
    EXPECT_THAT(pixel({35, 10}), LooksLike(green));
    EXPECT_THAT(pixel({110, 10}), LooksLike(blue));
    EXPECT_THAT(pixel({150, 10}), LooksLike(red));
}

TEST_P(RendererTest, APictureShownSmallShowsTheMeanOfItsColours) {
    // Columns of red and blue a pixel wide, of odd sizes, so that every smaller size has an odd side to halve.
    const Picture picture = bake(
        "stripes", {63, 65}, [](int x) { return x % 2 ? glm::u8vec4(0, 0, 255, 255) : glm::u8vec4(255, 0, 0, 255); });
    overlay.addQuad(picture, {0, 0, 4, 4});
    overlay.addQuad(picture, {40, 0, 63, 65});

    EXPECT_THAT(pixel({2, 2}), LooksLike(Color(0.5f, 0, 0.5f, 1)));
    EXPECT_THAT(pixel({40.5f, 30.5f}), LooksLike(red));
    EXPECT_THAT(pixel({41.5f, 30.5f}), LooksLike(blue));
}

TEST_P(RendererTest, ABakedPictureKeepsNoPixelsAndEachRendererReadsThemFromItsFile) {
    // The pixels are read from the file on demand and not kept, so bytes stays empty even after
    // read(). Writing to such a picture throws; the blank copy, which holds its pixels, can be
    // written.
    Picture baked("effects/flame");
    Picture copy = Picture::blank(baked.size().x, baked.size().y);
    copy.write(0, 0, copy.size().x, copy.size().y, baked.pixels()->read());
    EXPECT_TRUE(baked.pixels()->bytes.empty());
    EXPECT_THROW(baked.write(0, 0, 1, 1, copy.pixels()->bytes), std::logic_error);

    // At its own size, so that neither is shown by its smaller versions.
    const Rect place{0, 0, float(baked.size().x), float(baked.size().y)};
    overlay.addQuad(baked, place);
    // Shifted by 80, so the two stay apart as long as the picture is no wider than that.
    overlay.addQuad(copy, {place.x + 80, place.y, place.width, place.height});
    const Bitmap frame = renderer.capture(overlay);
    const auto at = [&](glm::ivec2 point) { return frame.at(point.x, frame.size.y - 1 - point.y); };
    const glm::ivec2 middle = baked.size() / 2, across{80, 0};
    EXPECT_GT(at(middle).r, 100); // The flame's heart, over black.
    for (const glm::ivec2& point : {middle, glm::ivec2(3, 5), baked.size() - 2})
        EXPECT_EQ(at(point), at(point + across));
    // A second renderer has to load the picture for itself and must arrive at the same frame.
    EXPECT_EQ(Renderer(GetParam()).capture(overlay).bytes, frame.bytes);
}

// Blue below the cube shows that the camera's background stays clear in the picture. Black at x =
// 78, just outside the quad, shows that the camera no longer draws to the screen itself.
TEST_P(RendererTest, ACameraCanBeShownAmongWidgets) {
    addFlatCube(red, {0, 1.5f, 5}, Vec3(2));
    overlay.addQuad({}, {80, 0, 80, 80}, blue);
    overlay.addQuad(camera.showInPicture(), {80, 0, 80, 80});

    EXPECT_THAT(pixel({120, 62}), LooksLike(red));
    EXPECT_THAT(pixel({120, 18}), LooksLike(blue));
    EXPECT_THAT(pixel({78, 92}), LooksLike(black));
}

// The same overlay, frame after frame, is laid over what the world and the cameras show now.
TEST_P(RendererTest, AnOverlayDrawnAgainTheSameWayFollowsTheWorldAndWhatItShows) {
    MeshRenderer& cube = addFlatCube(red, {0, 0, 5}, Vec3(4));
    Camera& inset = createObject("Inset").add<Camera>();
    inset.background = Camera::Background::color;
    const Picture seen = inset.showInPicture();
    const auto lay = [&](Color veil) {
        // Starts from an empty list, so that equal arguments give an equal overlay, built anew.
        overlay = {};
        overlay.addQuad({}, {60, 40, 40, 40}, veil);
        overlay.addQuad(seen, {0, 0, 40, 40});
    };
    const Color halfBlue = Color(0, 0, 1, 0.5f);
    lay(halfBlue);
    EXPECT_THAT(pixel({80, 60}), LooksLike(Color(0.5f, 0, 0.5f, 1)));
    EXPECT_THAT(pixel({20, 20}), LooksLike(red));

    cube.material.tint = green;
    // Two frames, so that one also follows a frame with the same overlay and the same world.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(pixel({80, 60}), LooksLike(Color(0, 0.5f, 0.5f, 1)));
        EXPECT_THAT(pixel({20, 20}), LooksLike(green));
    }
    lay(Color(1, 0, 0, 0.5f));
    EXPECT_THAT(pixel({80, 60}), LooksLike(Color(0.5f, 0.5f, 0, 1)));
    lay(halfBlue);
    EXPECT_THAT(pixel({80, 60}), LooksLike(Color(0, 0.5f, 0.5f, 1)));
}

// A frame finished on the processor goes straight into the window's memory, just as it would have been shown.
TEST_P(RendererTest, AFrameFinishedOnTheProcessorGoesIntoTheScreensMemoryAsItWouldShow) {
    addFlatCube(red, {0, 0, 5});
    addFlatCube(blue, {1.5f, 1, 6}, {1, 2, 1});
    overlay.addQuad({}, {10, 80, 60, 30}, Color(0, 1, 0, 0.5f));
    const Bitmap shown = renderer.capture(overlay);
    constexpr std::uint32_t untouched = 0x12345678;
    // Wider than the frame, so each row ends in 10 words that do not belong to the picture.
    constexpr std::size_t pitch = 170;

    const struct {
        glm::ivec2 size;
        bool redFirst;
        bool taken;
    } screens[] = {{{160, 120}, true, true}, {{160, 120}, false, true}, {{150, 120}, true, false}};
    for (const auto& [size, redFirst, taken] : screens) {
        std::vector<std::uint32_t> memory(pitch * std::size_t(size.y), untouched);
        int asked = 0;
        const bool inMemory = renderer.draw(overlay, {}, [&](glm::ivec2 frameSize) {
            ++asked;
            EXPECT_EQ(frameSize, shown.size);
            return std::optional<ScreenMemory>({memory, size, pitch, redFirst});
        });
        if (GetParam() == Renderer::Driver::graphicsCard) {
            EXPECT_EQ(asked, 0) << "A graphics card shows its frames itself";
            EXPECT_FALSE(inMemory);
            continue;
        }
        ASSERT_EQ(inMemory, taken) << size.x;
        if (!taken) {
            EXPECT_TRUE(std::ranges::all_of(memory, [&](std::uint32_t pixel) { return pixel == untouched; }));
            continue;
        }
        int wrong = 0;
        for (int y = 0; y < shown.size.y; ++y) {
            for (int x = 0; x < shown.size.x; ++x) {
                const glm::ivec4 colour = shown.at(x, y);
                const glm::ivec3 inOrder = redFirst ? glm::ivec3(colour) : glm::ivec3(colour.b, colour.g, colour.r);
                // The first channel goes into the lowest byte. A full red pixel is 0xff0000ff with
                // red first and 0xffff0000 with blue first.
                const auto expected = std::uint32_t(inOrder.r | inOrder.g << 8 | inOrder.b << 16) | 0xff000000;
                wrong += memory[std::size_t(y) * pitch + std::size_t(x)] != expected;
            }
            // The last word of a row lies in the padding, so a change there means that a row was
            // written too far.
            wrong += memory[std::size_t(y) * pitch + pitch - 1] != untouched;
        }
        EXPECT_EQ(wrong, 0) << "Red first: " << redFirst;
    }
}

TEST_P(RendererTest, WhatChangesWhileTheWorldIsColouredShowsInTheNextFrame) {
    MeshRenderer& cube = addFlatCube(red, {0, 0, 5});
    const Vec2 cubeOnScreen = camera.worldToScreen({0, 0, 5});
    overlay.addQuad({}, {140, 100, 20, 20}, blue);
    int runs = 0;
    // The callback runs while the frame is being made. It moves the cube behind the camera and
    // shrinks the screen, yet this frame must come out as the scene was when it began; the change
    // shows in the next one.
    const Bitmap frame = renderer.capture(overlay, [&] {
        ++runs;
        cube.object().setPosition({0, 0, -5});
        screen().size = {80, 60};
    });
    // Reads the frame already captured; pixel() would draw a new one, after the change.
    const auto at = [&](Vec2 point) {
        return Color(Vec4(frame.at(int(point.x), frame.size.y - 1 - int(point.y))) / 255.0f);
    };

    EXPECT_EQ(runs, 1);
    ASSERT_EQ(frame.size, glm::ivec2(160, 120));
    EXPECT_THAT(at(cubeOnScreen), LooksLike(red));
    EXPECT_THAT(at({150, 110}), LooksLike(blue));
    EXPECT_THAT(at({130, 110}), LooksLike(black));
    screen().size = {160, 120};
    EXPECT_THAT(pixel(cubeOnScreen), LooksLike(black));
}

// Stepping inside the callback lets the renderer prepare the following frame early. Prepared work
// must give the same bytes as a frame without it, and must be thrown away if the scene moves on
// before it is shown.
TEST_P(RendererTest, TheNextFrameIsWorkedOutAheadOnlyForTheSceneThatItShows) {
    lookDownOnGround();
    MeshRenderer& cube = addFlatCube(red, {2, 0.5f, 0});
    renderer.capture(overlay, [&] { step(); });
    const Bitmap ahead = renderer.capture();
    EXPECT_EQ(ahead.bytes, renderer.capture().bytes);
    EXPECT_THAT(seenAt({2, 1, 0}), LooksLike(red));

    // A step after the frame that worked out the next, as when the window is minimised, brings the cube into view.
    cube.object().setPosition({40, 0.5f, 0});
    renderer.capture(overlay, [&] { step(); });
    // The frame worked out ahead had the cube at x = 40, out of view. Using it now would leave the
    // cube out.
    cube.object().setPosition({-2, 0.5f, 0});
    step();
    EXPECT_THAT(seenAt({-2, 1, 0}), LooksLike(red));
}

TEST_P(RendererTest, ShowsParticlesAndTrailsUnlessTheyAreHidden) {
    SceneObject& puff = createObject("Puff");
    puff.setPosition({0, 2, 8});
    puff.add<ParticleSystem>(ParticleStyle{.glow = 1, .colors = {red}, .size = 1, .burst = 1});
    SceneObject& bullet = createObject("Bullet");
    bullet.setPosition({-3, -2, 8});
    auto& trail = bullet.add<Trail>();
    trail.color = trail.endColor = green;
    trail.width = 1;
    // The trail is added at x = -3 and the bullet then moves to x = 3, so the middle of the trail
    // passes x = 0. Both its ends are green, so its age does not change the hue.
    bullet.setPosition({3, -2, 8});
    step();

    EXPECT_THAT(seenAt({0, 2, 8}), LooksLike(red));
    EXPECT_GT(seenAt({0, -2, 8}).g, 0.7f);
    addFlatCube(blue, {0, 0, 4}, {9, 9, 1});
    EXPECT_THAT(seenAt({0, 2, 8}), LooksLike(blue));
}

// Small pictures of particles share one texture. Each must read as its own would, at every size, and take nothing
// from its neighbours there.
TEST_P(RendererTest, ParticlePicturesKeepTheirOwnColoursAtEverySize) {
    const auto twoColours = [](glm::u8vec4 one, glm::u8vec4 other, auto isFirst) {
        // Captures by value, because the returned lambda outlives the arguments of this call.
        return [=](int x) { return isFirst(x) ? one : other; };
    };
    const glm::u8vec4 redTexel(255, 0, 0, 255), greenTexel(0, 255, 0, 255), blueTexel(0, 0, 255, 255);
    const Picture halves = bake("halves", {32, 32}, twoColours(redTexel, greenTexel, [](int x) { return x < 16; }));
    const Picture stripes = bake("columns", {32, 32}, twoColours(redTexel, greenTexel, [](int x) { return x % 2; }));
    const Picture plain = bake("blue", {16, 16}, [&](int) { return blueTexel; });
    const auto addPuff = [&](const Picture& picture, Vec3 at, float size) {
        SceneObject& puff = createObject("Puff");
        puff.setPosition(at);
        puff.add<ParticleSystem>(ParticleStyle{.picture = picture, .glow = 1, .size = size, .angle = 0, .burst = 1});
    };
    const Vec3 near{-1.5f, 0, 8}, far{2, 1, 8}, blueFar{2, -1, 8};
    addPuff(halves, near, 3);
    // Drawn at a twelfth of the first puff's size, the columns merge into the mean of red and
    // green. The blue puff beside it is just as small and must stay pure blue.
    addPuff(stripes, far, 0.25f);
    addPuff(plain, blueFar, 0.25f);
    step();

    const Vec2 middle = camera.worldToScreen(near), across{8, 0};
    EXPECT_THAT(pixel(middle - across), LooksLike(red));
    EXPECT_THAT(pixel(middle + across), LooksLike(green));
    EXPECT_THAT(seenAt(far), LooksLike(Color(0.5f, 0.5f, 0, 1)));
    EXPECT_THAT(seenAt(blueFar), LooksLike(blue));
}

// A puff that faces the camera is drawn only inside the outline of what its picture shows at the size that is read,
// and one that lies flat is drawn whole. Turned to face the camera too, it must look the same at every size, in the
// sprites' atlas and in a texture of its own. Specks in a ring reach every side of the outline, over a grey that shows
// whatever is drawn over it.
TEST_P(RendererTest, APuffLooksTheSameWhetherItIsDrawnWholeOrInsideItsOutline) {
    addFlatCube(Color(0.5f, 0.5f, 0.5f, 1), {0, 0, 30}, {90, 90, 1});
    for (const int side : {128, 32}) {
        const Picture picture = bake(format("ring{}", side), {side, side}, [&](glm::ivec2 texel) {
            const Vec2 offset = Vec2(texel) + 0.5f - float(side) / 2;
            // Turns the angle into a number from -8 to 8, with 16 steps to a full circle. A speck
            // shows where this is within 0.2 of a whole number: straight along y gives 4 and
            // shows, halfway between two specks gives 0.5 and stays clear.
            const float angle = std::atan2(offset.y, offset.x) * 8 / glm::pi<float>();
            const bool speck = std::abs(glm::length(offset) - 0.42f * float(side)) < 1.5f &&
                               std::abs(angle - std::round(angle)) < 0.2f;
            return speck ? glm::u8vec4(255) : glm::u8vec4(0);
        });
        for (const float size : {6.0f, 3.0f, 1.2f, 0.5f, 0.2f, 0.0f}) {
            SCOPED_TRACE(format("{} texels across {} m", side, size));
            std::array<Bitmap, 2> frames;
            for (const auto facing : {ParticleStyle::Facing::camera, ParticleStyle::Facing::flat}) {
                SceneObject& puff = createObject("Puff");
                // This rotation stands the flat puff upright toward the camera, so both ways of
                // drawing should cover the same pixels.
                puff.place({0.1f, -0.2f, 8}, fromAngles({-90, 0, 0}));
                puff.add<ParticleSystem>(ParticleStyle{
                    .picture = picture, .facing = facing, .colors = {black}, .size = size, .angle = 0, .burst = 1});
                step();
                // The comparison serves as the index: 0 for the puff that faces the camera, 1 for
                // the flat one.
                frames[facing == ParticleStyle::Facing::flat] = renderer.capture(overlay);
                puff.destroyNow();
            }
            int differing = 0, darkened = 0;
            for (std::size_t i = 0; i < frames[0].bytes.size(); ++i) {
                differing += std::abs(int(frames[0].bytes[i]) - int(frames[1].bytes[i])) > 2;
                // The first byte is red in a corner pixel, where just the grey shows. A size of 0
                // must darken nothing, and any other size something, so two empty frames cannot
                // pass as equal.
                darkened += frames[0].bytes[i] + 2 < frames[0].bytes[0];
            }
            EXPECT_EQ(differing, 0);
            EXPECT_EQ(darkened > 0, size > 0);
        }
    }
}

TEST_P(RendererTest, WhatStandsBehindAWallIsSeenThroughAGapInIt) {
    // The walls leave a gap from x = -0.3 to x = 0.3. Seen from the origin it widens to about 1 m
    // on either side at z = 20, so the whole red cube shows through.
    for (const float side : {-1.0f, 1.0f}) addFlatCube(blue, {side * 2.3f, 0, 6}, {4, 9, 0.1f});
    addFlatCube(red, {0, 0, 20});
    EXPECT_THAT(seenAt({0, 0, 20}), LooksLike(red));

    renderer.capture();
    const auto draws = renderer.statistics().draws;
    // This cube is wholly behind the right wall. It casts no shadow, so a change in the draws can
    // come only from the view itself: the software driver leaves it out, the graphics card draws
    // it.
    addFlatCube(red, {6, 0, 20}).castsShadows = false;
    renderer.capture();
    EXPECT_EQ(renderer.statistics().draws, GetParam() == Renderer::Driver::software ? draws : draws + 1);
}

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values(Renderer::Driver::graphicsCard, Renderer::Driver::software));

} // namespace
} // namespace redoubt
