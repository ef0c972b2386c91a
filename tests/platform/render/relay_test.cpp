/*
 * Passes values from a filling function to a receiver through a small, fixed set of containers.
 * The receiver takes each one with next() and returns it with giveBack(), so that it can be filled
 * again. Null from next() marks the end, and an exception in the filler comes out of next()
 * instead.
 */
#include "platform/render/private/channel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace redoubt {
namespace {

TEST(Relay, HandsOverEverythingInOrderThroughFewContainers) {
    // Ten values pass through three containers, so each value must be read before its container is
    // given back.
    std::array<int, 3> containers{};
    int next = 0;
    Relay<int> relay(containers, [&](int& container) {
        if (next == 10) return false;
        container = next++;
        return true;
    });
    std::vector<int> received;
    while (int* const container = relay.next()) {
        received.push_back(*container);
        relay.giveBack(*container);
    }
    EXPECT_EQ(received, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Asking again after the end gives null again.
    EXPECT_EQ(relay.next(), nullptr);
}

TEST(Relay, PassesOnWhatTheFillerThrew) {
    std::array<int, 2> containers{};
    int filled = 0;
    Relay<int> relay(containers, [&](int& container) {
        // With two containers the fourth fill needs one that was given back, so the error comes in
        // mid-flow.
        if (filled == 3) throw std::runtime_error("out of memory");
        container = filled++;
        return true;
    });
    const auto drain = [&] {
        while (int* const container = relay.next()) relay.giveBack(*container);
    };
    EXPECT_THROW(drain(), std::runtime_error);
}

// A receiver that gives up must not leave the filler waiting for containers that never come back.
TEST(Relay, StopsWhenTheReceiverGivesUp) {
    // Both outlive the relay inside the lambda, and filled is read only after the relay is
    // destroyed.
    std::array<int, 2> containers{};
    int filled = 0;
    const auto receiveOneAndFail = [&] {
        Relay<int> relay(containers, [&](int& container) {
            container = filled++;
            return true; // Would go on for ever.
        });
        ASSERT_NE(relay.next(), nullptr);
        throw std::runtime_error("the driver refused a shader");
    };
    EXPECT_THROW(receiveOneAndFail(), std::runtime_error);
    EXPECT_LE(filled, 4);
}

} // namespace
} // namespace redoubt
