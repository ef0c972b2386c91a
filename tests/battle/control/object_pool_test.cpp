/*
 * Checks that a pool hands out resting copies, makes new ones on demand and takes used ones back.
 * The fixture lists three entries and steps once, so a test starts with two effects and one decal
 * at rest and no sparks. The tests borrow copies, return them or let time pass, and look at where
 * they end up.
 */
#include "battle/control/object_pool.h"

#include "support/runtime_test.h"

namespace redoubt {
namespace {

class Pooling : public RuntimeTest {
protected:
    template <class Behaviour>
    static ObjectPool::ObjectPoolEntry entry(std::string name, int count) {
        return {{std::move(name), [](SceneObject& object) { object.add<Behaviour>(); }}, count};
    }

    Pooling() {
        pool.Entries = {entry<HitEffectPooling>("Effect", 2), entry<DummypooledObject>("Decal", 1),
                        entry<HitParticlePooling>("Sparks", 0)};
        step();
    }

    Ref<SceneObject> use(std::string_view name) {
        const auto copy = pool.GetObjectForType(name);
        copy->setActive(true);
        return copy;
    }

    ObjectPool& pool = spawn<ObjectPool>();
};

TEST_F(Pooling, HandsOutRestingCopiesFirstAndGrowsByWhatComesBack) {
    const auto first = pool.GetObjectForType("Effect", true);
    EXPECT_TRUE(!first->isActive() && !first->parent());
    const auto second = use("Effect");
    // The flag limits a request to resting copies. Both are out, so this yields nothing, while the
    // same request without it makes a third.
    EXPECT_FALSE(pool.GetObjectForType("Effect", true));
    const auto extra = use("Effect");
    EXPECT_FALSE(pool.GetObjectForType("Unknown"));

    SceneObject& stranger = createObject("Stranger");
    // Three of these five returns count: the extra copy goes in once although given twice, and the
    // stranger is left alone.
    for (SceneObject* copy : {extra.get(), extra.get(), first.get(), second.get(), &stranger}) pool.PoolObject(*copy);
    EXPECT_EQ(pool.Pool[0].size(), 3u);
    EXPECT_TRUE(stranger.isActive());

    extra->destroyNow();
    EXPECT_EQ(pool.GetObjectForType("Effect"), first);
}

TEST_F(Pooling, EffectsComeBackByThemselves) {
    const auto effect = use("Effect"), decal = use("Decal"), sparks = use("Sparks");
    runFor(0.3f);
    // Switching off and on restarts the effect's time: it is still out at 0.7 s and back at 0.9 s.
    effect->setActive(false);
    effect->setActive(true);
    runFor(0.4f);
    EXPECT_TRUE(effect->isActive());
    EXPECT_FALSE(sparks);
    runFor(0.2f);
    EXPECT_EQ(effect->parent(), pool.ContainerObject);

    runFor(3.3f);
    EXPECT_EQ(use("Decal"), decal);
    runFor(5);
    EXPECT_TRUE(decal->isActive());
}

} // namespace
} // namespace redoubt
