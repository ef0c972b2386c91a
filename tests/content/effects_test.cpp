/*
 * Checks that the effects show particles when started and clean up after themselves, in two ways
 * of use. One-shot effects are instantiated straight into the scene and must remove their own
 * objects; pooled ones are fetched, activated and must be ready for the next use.
 */
#include "content/effects/effects.h"

#include "battle/control/object_pool.h"
#include "platform/particles/particle_system.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using EffectsTest = RuntimeTest;

// An effect may spread its particles over several child systems; one with a live particle is
// enough.
bool showsParticles(const SceneObject& effect) {
    return std::ranges::any_of(effect.getAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return !system->particles().empty(); });
}

TEST_F(EffectsTest, ThoseThatPlayOnceLeaveNothingBehind) {
    std::vector<Ref<SceneObject>> playing;
    for (const std::string_view name : effectNames())
        if (name.starts_with("impact") || name.starts_with("explosion") || name.ends_with("burst") ||
            name.ends_with("blast"))
            playing.emplace_back(instantiate(effect(name)));
    step();
    for (const auto& one : playing) EXPECT_TRUE(showsParticles(*one)) << one->name();

    runFor(13);
    // No roots at all may remain, so a single effect that outstays the 13 seconds fails the test.
    EXPECT_THAT(scenes().active().roots(), testing::IsEmpty());
}

TEST_F(EffectsTest, PooledOnesPlayAndComeBackOnEveryUse) {
    for (const char* name : {"EnemyHitEffect_Pool", "MetalDecalPool"}) {
        auto& pool = spawn<ObjectPool>([&](ObjectPool& made) { made.Entries = {{effect(name), 1}}; });
        step();
        for (int use = 0; use < 3; ++use) {
            const auto copy = pool.GetObjectForType(name, true);
            ASSERT_TRUE(copy) << name;
            copy->setActive(true);
            // There is no step between activation and this check, so a reused copy has to show
            // particles at once. The wait below gives it time to return.
            EXPECT_TRUE(showsParticles(*copy)) << name;
            runFor(4.1f);
        }
    }
}

} // namespace
} // namespace redoubt
