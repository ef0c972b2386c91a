/*
 * Runs small trees of scene objects through activation, frames, messages, moves and destruction,
 * and checks what their components went through. The probes write into one shared trace: takeTrace
 * empties it while trace only looks, so an expectation covers whatever happened since the last
 * take. An action stored in a probe's inside map runs straight after the note of that name, which
 * lets a test interfere in the middle of a step.
 */
#include "platform/core/error.h"
#include "platform/scene/long_lived.h"
#include "platform/scene/probe.h"

namespace redoubt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ObjectLife = RuntimeTest;

const Template pair{"a", [](SceneObject& root) {
                        root.add<Probe>();
                        root.addChild("b").add<Probe>();
                    }};

TEST_F(ObjectLife, HooksRunInTheirOrder) {
    SceneObject& a = instantiate(pair);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a.alive", "a.activate", "b.alive", "b.activate"));
    // It is active already, so this adds nothing to the trace.
    a.setActive(true);
    step();
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a.first", "b.first", "a.frame", "b.frame"));

    // The step in between leaves no frame in the trace, and waking up again repeats neither alive
    // nor, as the last list shows, first.
    a.setActive(false);
    step();
    a.setActive(true);
    EXPECT_THAT(Probe::takeTrace(), ElementsAre("a.deactivate", "b.deactivate", "a.activate", "b.activate"));

    const Ref<Probe> child = a.findChild("b")->get<Probe>();
    // Only a request: the child's reference holds until the next step, which still gives both
    // objects a frame before it ends them.
    a.destroy();
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(child);
    EXPECT_THAT(Probe::takeTrace(),
                ElementsAre("a.frame", "b.frame", "a.deactivate", "b.deactivate", "a.destroy", "b.destroy"));
}

TEST_F(ObjectLife, OneSwitchedOffAndOnKeepsItsTurnAmongTheFrameHooks) {
    std::vector<Ref<Probe>> probes;
    for (const char* name : {"x", "y", "z"}) probes.emplace_back(createObject(name).add<Probe>());
    SceneObject& y = probes[1]->object();
    step();
    y.setActive(false);
    step();
    Probe::takeTrace();

    // Switched on by a hook before its turn, it runs in this frame; after its turn, from the next.
    for (const Ref<Probe>& waker : {probes[0], probes[2]}) {
        // Woken from x, y is ahead of its turn and gets a frame at once; woken from z, its turn
        // has passed and it next runs in the following step, again between x and z.
        waker->inside["frame"] = [&] { y.setActive(true); };
        step();
        // Left in place, the action would wake y again in the last step of the round.
        waker->inside.clear();
        step();
        y.setActive(false);
        step();
    }
    EXPECT_THAT(Probe::takeTrace(),
                ElementsAre("x.frame", "y.activate", "y.frame", "z.frame", "x.frame", "y.frame", "z.frame",
                            "y.deactivate", "x.frame", "z.frame", "x.frame", "z.frame", "y.activate", "x.frame",
                            "y.frame", "z.frame", "y.deactivate", "x.frame", "z.frame"));
}

TEST_F(ObjectLife, WhatWasNeverActiveGetsNoHookAndADisabledComponentOnlyComesAlive) {
    // Never active, so not even its destruction is traced.
    instantiateInactive(pair).destroy();
    spawn<Probe>([](Probe& probe) { probe.setEnabled(false); }).object().send("hello");
    step();
    EXPECT_THAT(Probe::trace(), ElementsAre("Test object.alive"));
}

TEST_F(ObjectLife, AnObjectMayEndItselfFromInsideAnyOfItsOwnCode) {
    const std::map<std::string, std::function<void(SceneObject&)>> endings{
        {"destroyNow", [](SceneObject& object) { object.destroyNow(); }},
        {"destroy", [](SceneObject& object) { object.destroy(); }},
        {"deactivate", [](SceneObject& object) { object.setActive(false); }},
        {"parent's destroyNow", [](SceneObject& object) { object.root().destroyNow(); }}};

    for (const auto& [ending, end] : endings)
        for (const char* place : {"alive", "activate", "first", "frame", "routine", "poke", "call"}) {
            SCOPED_TRACE(ending + " inside " + place);
            // It starts inactive so that the action is in place before alive and activate are
            // noted.
            SceneObject& root = instantiateInactive(pair);
            const Ref<Probe> probe = root.findChild("b")->get<Probe>();
            const Ref<SceneObject> top = root;
            probe->inside[place] = [&end = end, object = &probe->object()] { end(*object); };
            probe->callAfter(0, "call", [probe] { probe->note("call"); });
            root.setActive(true);
            // An ending inside alive or activate may already have destroyed b, so the references
            // are asked before each use from here on.
            if (probe) probe->start(probe->ticks(0));
            if (probe) probe->object().send("poke");
            step(2);

            const auto trace = Probe::takeTrace();
            EXPECT_EQ(std::ranges::count(trace, "b.activate"), std::ranges::count(trace, "b.deactivate"));
            // Deactivation leaves b in existence; the other endings must destroy it exactly once,
            // even when asked from a hook that is still running.
            EXPECT_EQ(std::ranges::count(trace, "b.destroy"), ending == "deactivate" ? 0 : 1);
            EXPECT_FALSE(findByName("b"));
            // The probe on a would go on noting frames. With it gone, anything traced in the next
            // two steps would come from code of b that outlived its ending.
            if (top) top->get<Probe>()->destroyNow();
            Probe::takeTrace();
            step(2);
            EXPECT_THAT(Probe::trace(), IsEmpty());
            if (top) top->destroyNow();
            // Drops what the clean-up noted, so that the next combination starts with an empty
            // trace.
            Probe::takeTrace();
        }
}

TEST_F(ObjectLife, ADyingChildMayDestroyItsParent) {
    SceneObject& a = instantiate(pair);
    SceneObject& b = *a.findChild("b");
    // b is in the middle of its own destruction when its parent's begins; a must still be
    // destroyed once and leave the roots.
    b.get<Probe>()->inside["destroy"] = [&] { a.destroyNow(); };
    b.destroyNow();
    step();
    EXPECT_THAT(Probe::trace(), Contains("a.destroy").Times(1));
    EXPECT_THAT(scenes().active().roots(), IsEmpty());
}

TEST_F(ObjectLife, AnEmptyReferenceEndsOnlyItsHookButAFatalErrorEndsTheRun) {
    Probe& a = *instantiate(pair).get<Probe>();
    // The empty reference cuts only this hook short: the error names the component and its object,
    // and b still gets its frame.
    a.inside["frame"] = [] { Ref<Probe>()->note("unreachable"); };
    step();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Probe on \"a\"")));
    EXPECT_THAT(Probe::trace(), Contains("b.frame"));

    a.inside["frame"] = [] { throw FatalError("no model"); };
    EXPECT_THROW(step(), FatalError);
}

TEST_F(ObjectLife, FindingFollowsActivityNamesAndTags) {
    SceneObject& a = instantiate(pair);
    SceneObject& b = *a.findChild("b");
    b.setTag("Enemy");
    EXPECT_EQ(findAll<Probe>().size(), 2u);
    EXPECT_EQ(findByTag("Enemy"), &b);

    // b itself was not switched off, yet an inactive parent hides it from each of these searches.
    a.setActive(false);
    EXPECT_FALSE(findFirst<Probe>() || findByTag("Enemy") || findByName("b"));

    // Now a root, b is active again and can be found, while a stays hidden.
    b.setParent(nullptr);
    b.setName("c");
    EXPECT_EQ(findFirst<Probe>(), b.get<Probe>());
    EXPECT_EQ(findByName("c"), &b);
    EXPECT_FALSE(findByName("b"));
}

struct Target : Component {
    float taken = 0;
    int pokes = 0;
    void Damage(float amount) { taken += amount; }
    void poke() { ++pokes; }
    void onMessage(const Message& message) override {
        // The 5 sent as a whole number arrives as a float, and poke, which takes nothing, is
        // called even when an argument comes with it.
        message.answer("Damage", *this, &Target::Damage);
        message.answer("poke", *this, &Target::poke);
    }
};

TEST_F(ObjectLife, MessagesReachActiveReceiversInTheirDirection) {
    Target& parent = spawn<Target>();
    Target& child = parent.object().addChild("child").add<Target>();
    // sendUp begins at the sender: the child takes 5 and the parent takes 5 too, which the 0.5
    // sent to the parent alone makes 5.5.
    child.object().sendUp("Damage", 5);
    parent.object().send("Damage", 0.5f);
    parent.object().sendDown("poke", "ignored");
    // Inactive, the child misses the second poke and stays at 1 while the parent reaches 2.
    child.object().setActive(false);
    parent.object().sendDown("poke");
    parent.object().send("unknown");
    EXPECT_EQ(parent.taken, 5.5f);
    EXPECT_EQ(child.taken, 5);
    EXPECT_EQ(parent.pokes, 2);
    EXPECT_EQ(child.pokes, 1);
}

TEST_F(ObjectLife, PlacesFollowTheTree) {
    SceneObject& parent = createObject("parent");
    SceneObject& child = parent.addChild("child", {0, 0, 1});
    const auto version = child.placeVersion();
    // The child's offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by (1, 0, 0), which gives (3, 0, 0).
    parent.place({1, 0, 0}, fromAngles({0, 90, 0}));
    parent.setLocalScale(Vec3(2));
    EXPECT_NE(child.placeVersion(), version);
    EXPECT_LT(glm::distance(child.position(), Vec3(3, 0, 0)), 1e-5f);

    // Leaving the parent keeps the place in the world, so the local values take over what the
    // parent contributed.
    child.setParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_NEAR(child.localAngles().y, 90, 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(2));
}

struct Service : LongLived<Service> {
    void onAlive() override { keepFirstCopy(); }
};

TEST_F(ObjectLife, TheFirstCopyOfAServiceLastsForOneRun) {
    const auto build = [](Scene& scene) { scene.create("service").add<Service>(); };
    openScene(build);
    const Ref<Service> first = findFirst<Service>();
    // This scene builds a second service, which must give way to the one from the first scene.
    openScene(build);
    EXPECT_THAT(findAll<Service>(), ElementsAre(first));

    restart();
    // The restart ends the kept copy as well, and the next run accepts a new one.
    EXPECT_FALSE(first);
    openScene(build);
    EXPECT_TRUE(findFirst<Service>());
}

} // namespace
} // namespace redoubt
