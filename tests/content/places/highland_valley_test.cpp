/*
 * Checks that the highland valley can be crossed where it should be and is closed where it should
 * be. A character controller is walked along lists of map points, and the place where it ends up
 * is compared with the goal or with a boundary. Animals are covered separately, by a path query on
 * the navigation mesh.
 */
#include "content/places/places.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/character_controller.h"
#include "support/physics_test.h"

namespace redoubt {
namespace {

class HighlandValley : public RuntimeTest {
protected:
    HighlandValley() {
        openScene([](Scene& scene) { addPlace(scene, highlandValley); });
    }

    static Vec3 onGround(Vec2 point) { return {point.x, groundHeight(highlandValley, point.x, point.y), point.y}; }

    /// Where a person ends up who heads for each point (x, z) in turn, starting at the first.
    static Vec3 walk(const std::vector<Vec2>& way) {
        constexpr float stride = 0.2f;
        // The walker starts 0.1 above the ground so that it doesn't begin inside it. The list
        // needs at least one point.
        SceneObject& walker = objectAt("Walker", onGround(way.front()) + worldUp * 0.1f);
        auto& body = walker.add<CharacterController>();
        // Each leg may use up twice its length in strides: 34 units allow 68, or some 340 moves. A
        // blocked walker therefore gives up and heads for the next point, and the loop ends.
        for (std::size_t i = 1; i < way.size(); ++i)
            for (float patience = 2 * glm::distance(way[i - 1], way[i]); patience > 0; patience -= stride) {
                const Vec2 rest = way[i] - Vec2{walker.position().x, walker.position().z};
                // Stopping within a stride also keeps normalize from being given a zero vector.
                if (glm::length(rest) < stride) break;
                const Vec2 heading = glm::normalize(rest);
                // Each move goes 0.2 forward and 0.1 down, which holds the walker to slopes and
                // stairs. The controller is moved directly, without stepping the runtime.
                body.move(Vec3{heading.x, -0.5f, heading.y} * stride);
            }
        const Vec3 end = walker.position();
        // Several walks share one scene, so the finished walker is switched off to keep it out of
        // the next one's way.
        walker.setActive(false);
        return end;
    }
};

TEST_F(HighlandValley, EveryWayOnTheMapCanBeWalked) {
    const struct {
        const char* name;
        std::vector<Vec2> way;
        float endHeight;
    } ways[] = {
        {"onto the bridge", {{0, -84}, {0, -50}}, 0},
        {"through both gates to the keep's terrace", {{0, -50}, {0, 167}}, 11},
        {"up the stairs to the outer wall", {{-28, 110.5}, {-14.3, 110.5}, {-14.3, 108}}, 15},
        {"through the river", {{-40, -76}, {-40, -8}}, 0},
        {"to the logging camp", {{0, -84}, {-30, -84}, {-66, -90}, {-85, -104}, {-102, -116}, {-128, -122}}, 0},
        {"to the farm", {{0, -84}, {40, -84}, {74, -86}, {88, -92}, {92, -102}, {92, -120}}, 0},
        {"through the hamlet into the tunnel",
         {{0, -8}, {-112, -8}, {-124, -5}, {-134, 3}, {-139, 16}, {-140, 30}, {-140, 183}},
         7},
        {"through the depot into a hangar",
         {{0, -8}, {110, -8}, {120, -6}, {128, 4}, {130, 58}, {113, 62}, {114, 118}, {100, 118}},
         0},
    };
    for (const auto& [name, way, endHeight] : ways)
        EXPECT_THAT(walk(way), IsNear(Vec3(way.back().x, endHeight, way.back().y), 0.4f)) << name;
}

TEST_F(HighlandValley, NobodyWalksOutOfItOrThroughItsWalls) {
    // The goals lie well beyond the edges and the wall, so the end position tells where the walker
    // was stopped.
    EXPECT_LT(walk({{165, 100}, {260, 100}}).x, 186);
    EXPECT_GT(walk({{-20, -135}, {-20, -260}}).z, -186);
    EXPECT_LT(walk({{20, 100}, {20, 120}}).z, 107);
}

TEST_F(HighlandValley, AnimalsFindTheirWayAcrossTheMeadow) {
    const Vec3 goal = onGround({20, -140});
    // at(0) throws if the place has no navigation mesh, which fails the test instead of reading
    // past an empty list.
    const auto path = findAll<NavMesh>().at(0)->findPath(onGround({-55, -125}), goal);
    ASSERT_FALSE(path.empty());
    EXPECT_THAT(path.back(), IsNear(goal, 1));
}

} // namespace
} // namespace redoubt
