/*
 * Pins down the conventions for angles and directions, and the ranges and repeatability of random
 * numbers.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

namespace redoubt {
namespace {

TEST(Angles, TurnRightAndTiltDownAndReadBackInOneTurn) {
    EXPECT_LT(glm::distance(fromAngles({0, 90, 0}) * worldForward, worldRight), 1e-5f);
    EXPECT_LT(glm::distance(fromAngles({90, 0, 0}) * worldForward, -worldUp), 1e-5f);

    // Angles read back between 0 and 360, so -30 becomes 330. The last case looks straight up,
    // where turn and roll can't be told apart; the whole turn must come back as y.
    const std::pair<Vec3, Vec3> readings[] = {
        {{20, 130, 40}, {20, 130, 40}}, {{-30, -90, -5}, {330, 270, 355}}, {{-90, 50, 0}, {270, 50, 0}}};
    for (const auto& [set, read] : readings) EXPECT_LT(glm::distance(toAngles(fromAngles(set)), read), 0.05f);
}

TEST(Angles, LookingWorksInEveryDirection) {
    // Straight up and down are the hard cases, as they are parallel to the usual up axis.
    for (const Vec3& direction : {Vec3(1, 2, -3), worldUp, -worldUp, -worldForward})
        EXPECT_LT(glm::distance(lookRotation(direction) * worldForward, unit(direction)), 1e-5f);
    EXPECT_EQ(lookRotation({}), noRotation);
}

TEST(RandomNumbers, CoverTheirRangeAndRepeatForASeed) {
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = a.below(-2, 2);
        // below() leaves out its upper end and whole() includes it, so both draw from -2 to 1 and
        // must agree for equal seeds.
        EXPECT_EQ(drawn, b.whole(-2, 1));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

} // namespace
} // namespace redoubt
