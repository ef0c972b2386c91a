/*
 * Exercises ray and shape queries, rigid bodies, triggers, joints and the character controller in
 * a small simulated world. Tests place objects, advance time with step() or runFor(), and compare
 * the outcome with distances that follow from the shapes' sizes. Queries must see a moved object
 * at once, whereas bodies, contacts and triggers need time to pass. TouchLog components record
 * contact, enter and exit events as text, so their order and number can be compared.
 */
#include "support/physics_test.h"

#include "platform/physics/character_controller.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Physics : public RuntimeTest {
protected:
    static RigidBody& addBall(Vec3 position, float radius = 0.5f, float mass = 1) {
        SceneObject& ball = objectAt("ball", position);
        ball.add<SphereCollider>(radius);
        return ball.add<RigidBody>(mass);
    }

    // Has a collider but no body: a test either adds a RigidBody or moves the object by hand.
    static SceneObject& addProjectile(Vec3 position) {
        return instantiate(
            {"bullet", [](SceneObject& bullet) { bullet.add<SphereCollider>(0.02f).isProjectile = true; }}, position);
    }
};

TEST_F(Physics, RaysHitEachShapeExactlyFromFarAway) {
    addBox("box", {0, 0, 300}, {1, 1, 2});
    objectAt("sphere", {5, 0, 300}).add<SphereCollider>(0.1f);
    objectAt("capsule", {10, 0, 300}).add<CapsuleCollider>(0.25f, 2.0f);
    objectAt("lying", {15, 0, 300}).add<CapsuleCollider>(0.25f, 2.0f, Vec3(), CapsuleCollider::Axis::z);
    addGround(10).place({40, 0, 300}, fromAngles({90, 0, 0}));

    // Each distance is 300 less the shape's reach towards the ray: half the box's depth of 2, the
    // radius of the sphere and of the upright capsule, and half the length of the lying one. The
    // ground is turned upright to face the ray and has no thickness to subtract.
    for (const auto& [x, distance] : {std::pair(0, 299.f), {5, 299.9f}, {10, 299.75f}, {15, 299.f}, {41, 300.f}}) {
        const auto hit = raycast({{x, 0, 0}, worldForward});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, distance, 0.002f) << x;
        EXPECT_THAT(hit->normal, IsNear(-worldForward, 0.01f)) << x;
    }
    // Just 0.01 outside the sphere's radius of 0.1.
    EXPECT_FALSE(raycast({{5.11f, 0, 0}, worldForward}));
    // Inside the capsule's bounding box but beside its rounded end: the cap's centre is at height
    // 0.75, so the ray passes 0.28 from it, more than the radius of 0.25.
    EXPECT_FALSE(raycast({{10.2f, 0.95f, 0}, worldForward}));
    EXPECT_FALSE(raycast({{}, worldForward}, 298));
    // The centre line misses the box, whose side is at x = 0.5, but the sphere reaches from 0.2 to
    // 1.2 and touches the front edge.
    EXPECT_NEAR(sphereCast({{0.7f, 0, 290}, worldForward}, 0.5f, 20).value().point.z, 299, 0.05f);
}

TEST_F(Physics, AModelsColliderPreparedAheadIsAsSolidAsOneMadeAtOnce) {
    const std::string boulder = "solids/scenery/boulder";
    MeshCollider::prepare(boulder, "concrete");
    // Preparing the same model a second time must do no harm.
    MeshCollider::prepare(boulder, "concrete");
    objectAt("prepared", {0, 0, 0}).add<MeshCollider>(boulder, "concrete");
    objectAt("at once", {20, 0, 0}).add<MeshCollider>(boulder);

    const auto prepared = raycast({{0, 50, 0}, -worldUp}), atOnce = raycast({{20, 50, 0}, -worldUp});
    ASSERT_TRUE(prepared && atOnce);
    EXPECT_EQ(prepared->object->name(), "prepared");
    EXPECT_EQ(atOnce->object->name(), "at once");
    EXPECT_NEAR(prepared->distance, atOnce->distance, 0.01f);
}

// The cast begins inside "around" and crosses the trigger at 3, and neither counts, so the glass
// at 5 is the first hit. With a mask for layer 0 the glass on layer 4 is passed over too.
TEST_F(Physics, CastsSkipWhatTheyStartInTriggersAndOtherLayers) {
    addBox("around", {}, Vec3(2));
    instantiate({"zone", [](SceneObject& zone) { zone.add<BoxCollider>().isTrigger = true; }}, {0, 0, 3});
    addBox("glass", {0, 0, 5}, Vec3(1)).setLayer(4);
    addBox("wall", {0, 0, 8}, Vec3(1));

    EXPECT_EQ(linecast({}, {0, 0, 20}).value().object->name(), "glass");
    EXPECT_EQ(raycast({{}, worldForward}, 20, maskOf(0)).value().object->name(), "wall");
    const auto near = overlapSphere({0, 0, 7}, 2);
    ASSERT_EQ(near.size(), 2u);
    // The nearest comes first: the wall's face is 0.5 from the centre, the glass's 1.5, although
    // the glass was made earlier.
    EXPECT_EQ(near[0]->object().name(), "wall");
    // The bounding boxes overlap, but the wall's edge is 0.8 away along both x and y, about 1.13
    // in all, beyond the radius of 1.
    EXPECT_THAT(overlapSphere({1.3f, 1.3f, 8}, 1), IsEmpty());
}

TEST_F(Physics, CollidersFollowTheirObjectsAtOnce) {
    SceneObject& soldier = createObject("soldier");
    auto& zone = soldier.addChild("arm", {2, 0, 0}).add<BoxCollider>();
    // No step() runs between a change and its query in this test. A miss yields a default RayHit,
    // whose height of 0 stands for nothing there.
    const auto topAt = [](float x, float z) { return raycast({{x, 9, z}, -worldUp}).value_or(RayHit()).point.y; };
    EXPECT_FLOAT_EQ(topAt(2, 0), 0.5f);

    soldier.setAngles({0, 90, 0});
    EXPECT_EQ(topAt(2, 0), 0);
    // Turning 90 degrees about y takes the arm from +x to -z.
    EXPECT_NEAR(topAt(0, -2), 0.5f, 1e-4f);
    zone.setSize({1, 4, 1});
    soldier.setLocalScale({1, 2, 1});
    // A height of 4, doubled by the parent's scale, puts the top 4 above the centre.
    EXPECT_NEAR(topAt(0, -2), 4, 1e-4f);
    soldier.setActive(false);
    EXPECT_EQ(topAt(0, -2), 0);
}

TEST_F(Physics, AColliderFollowsItsObjectWhileOtherComponentsComeAndGo) {
    struct Plain final : Component {};
    SceneObject& post = createObject("post");
    SceneObject& top = post.addChild("top", {2, 0, 0});
    auto& plain = top.add<Plain>();
    const auto topAt = [](float z) { return raycast({{2, 9, z}, -worldUp}).value_or(RayHit()).point.y; };
    // The collider joins after the first move, and an older component leaves before the query at
    // 5. Each pass also looks at the previous place, 2 units back, where nothing may remain.
    for (const float z : {1.f, 3.f, 5.f, 7.f}) {
        post.setPosition({0, 0, z});
        EXPECT_EQ(top.position().z, z);
        if (z == 1) top.add<BoxCollider>();
        if (z == 5) plain.destroyNow();
        EXPECT_FLOAT_EQ(topAt(z), 0.5f) << z;
        EXPECT_EQ(topAt(z - 2), 0) << z;
    }
    auto& box = *top.get<BoxCollider>();
    box.setEnabled(false);
    // Moved while the box is off, so enabling it has to pick up the new place and not the one
    // where it was disabled.
    post.setPosition({0, 0, 9});
    EXPECT_EQ(topAt(9), 0);
    box.setEnabled(true);
    EXPECT_FLOAT_EQ(topAt(9), 0.5f);
    post.setPosition({0, 0, 11});
    EXPECT_FLOAT_EQ(topAt(11), 0.5f);
}

TEST_F(Physics, ABodyLandsWithOneContactAndFallsWhenItsSupportGoes) {
    addGround();
    SceneObject& table = addBox("table", {0, 1, 0}, {3, 0.2f, 3});
    SceneObject& crate = objectAt("crate", {0, 3, 0});
    // The shape sits half a unit up, so the crate's position is its underside and comes to rest at
    // the table's top, 1.1.
    crate.addChild("shape", {0, 0.5f, 0}).add<BoxCollider>();
    crate.add<RigidBody>(20);
    auto& log = crate.add<TouchLog>();

    runFor(5);
    EXPECT_THAT(crate.position(), IsNear(Vec3(0, 1.1f, 0), 0.05f));
    EXPECT_THAT(log.events, ElementsAre("contact table"));
    EXPECT_THAT(log.last.normal, IsNear(worldUp, 0.01f));
    // The crate has been lying still for a while and has to start falling without being touched.
    table.destroy();
    runFor(2);
    EXPECT_NEAR(crate.position().y, 0, 0.05f);
}

TEST_F(Physics, ForcesActForOneStepAndNotOnKinematicBodies) {
    RigidBody& body = addBall({}, 0.5f, 2);
    body.useGravity = false;
    body.addForce({100, 0, 0});
    body.addImpulse({0, 0, 4});
    body.addExplosionForce(400, {0, -5, 0}, 10);
    runFor(1);
    // The velocity shows that a force acts for one physics step of 0.02 s: 100 / 2 * 0.02 = 1
    // along x. The impulse gives 4 / 2 = 2 along z. The explosion is 5 away within a radius of 10,
    // so half its force remains: 200 / 2 * 0.02 = 2 upwards.
    EXPECT_THAT(body.velocity(), IsNear(Vec3(1, 2, 2), 0.001f));

    body.setKinematic(true);
    const Vec3 held = body.object().position();
    body.addForce({1000, 0, 0});
    runFor(0.5f);
    EXPECT_EQ(body.object().position(), held);
}

TEST_F(Physics, ABodyMovesEvenlyFromFrameToFrameAndCanBePlacedOrTurnedByHand) {
    RigidBody& body = addBall({});
    body.useGravity = false;
    body.setVelocity({30, 0, 0});
    step(2);
    for (int i = 0; i < 9; ++i) {
        const float before = body.object().position().x;
        body.object().rotate({0, 10, 0});
        step();
        // 30 units a second is one per frame, although physics steps of 0.02 s do not line up with
        // frames of 1/30 s. Turning the object by hand in between must not disturb this.
        EXPECT_NEAR(body.object().position().x - before, 1, 0.001f);
    }
    EXPECT_NEAR(body.object().angles().y, 90, 0.1f);
    body.object().setPosition({0, 50, 0});
    step();
    // Placing the body keeps its velocity, so it has already moved on along x; the tolerance
    // covers where the frame falls between physics steps.
    EXPECT_THAT(body.object().position(), IsNear(Vec3(0.7f, 50, 0), 0.6f));
}

TEST_F(Physics, LayersAndIgnoredPairsLetABodyThrough) {
    addGround();
    SceneObject& shelf = addBox("shelf", {0, 2, 0}, {20, 0.5f, 20});
    shelf.setLayer(5);
    // Layer 6 meets only layer 0, where the ground is, and so falls through the shelf on layer 5.
    setLayersMet(6, maskOf(0));
    RigidBody &held = addBall({0, 4, 0}), &ignoring = addBall({3, 4, 0}), &apart = addBall({6, 4, 0});
    ignoreCollision(*ignoring.object().get<Collider>(), *shelf.get<Collider>());
    apart.object().setLayer(6);
    runFor(3);
    // The shelf's top at 2.25 plus the radius of 0.5; the other two balls lie on the ground at
    // 0.5.
    EXPECT_NEAR(held.object().position().y, 2.75f, 0.05f);
    EXPECT_NEAR(ignoring.object().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(apart.object().position().y, 0.5f, 0.05f);
}

TEST_F(Physics, NothingFastPassesThroughAThinWall) {
    addBox("wall", {0, 0, 20}, {200, 200, 0.05f});
    std::vector<Ref<TouchLog>> logs;
    for (int i = 0; i < 20; ++i) {
        // At 200 a second a body covers 4 units in a physics step, against a wall of 0.05. The
        // offsets of 0.17 spread the starts over most of such a step, so the wall is met at many
        // different moments.
        RigidBody& grenade = addBall({i, 0, i * 0.17f}, 0.04f);
        RigidBody& bullet = addProjectile({i, 5, i * 0.17f}).add<RigidBody>();
        for (RigidBody* body : {&grenade, &bullet}) {
            body->setVelocity({0, 0, 200});
            logs.emplace_back(body->object().add<TouchLog>());
        }
    }
    runFor(0.3f);
    for (const auto& log : logs) {
        EXPECT_THAT(log->events, ElementsAre("contact wall"));
        EXPECT_LT(log->object().position().z, 20);
    }
}

TEST_F(Physics, ThinThingsStayOnAMeshHoweverTheyLand) {
    addGround();
    for (int i = 0; i < 40; ++i) {
        SceneObject& rifle = addBox("rifle", {i, 1.2f, 7}, {0.08f, 0.2f, 0.6f}, toAngles(dice().rotation()));
        rifle.add<RigidBody>();
    }
    runFor(5);
    for (const auto& body : findAll<RigidBody>()) {
        // Lying on its side a rifle's centre is at 0.04, on its narrow edge at 0.1. The bounds
        // admit both, but not one that has sunk in or stands on end at 0.3.
        EXPECT_GT(body->object().position().y, 0.03f);
        EXPECT_LT(body->object().position().y, 0.12f);
    }
}

TEST_F(Physics, AProjectileMovedByHandStrikesLimbsAndCharacters) {
    SceneObject& soldier = objectAt("soldier", {0, 0, 10});
    soldier.add<RigidBody>().setKinematic(true);
    soldier.addChild("arm").add<CapsuleCollider>(0.04f, 0.5f);
    SceneObject& walker = objectAt("walker", {3, -1, 10});
    walker.add<CharacterController>();

    for (SceneObject* target : {&soldier, &walker}) {
        auto& targetLog = target->add<TouchLog>();
        SceneObject& bullet = addProjectile({target->position().x, 0, 0});
        auto& log = bullet.add<TouchLog>();
        for (int i = 0; i < 5; ++i) {
            // The jumps go from 7 to 14, right over the target at 10, so the strike must be found
            // along the path between positions.
            bullet.setPosition(bullet.position() + worldForward * 7.0f);
            step();
        }
        // The bullet is told which limb it met, while the log on the soldier, the limb's parent,
        // hears of the bullet.
        EXPECT_THAT(log.events, ElementsAre(target == &soldier ? "contact arm" : "contact walker"));
        EXPECT_THAT(targetLog.events, ElementsAre("contact bullet"));
        // The loop goes on pushing after the strike, 35 units in all, and the bullet must still
        // end in front of the target.
        EXPECT_LT(bullet.position().z, 10);
    }
}

TEST_F(Physics, ATriggerGoesByItsShapeAndTellsBothSides) {
    SceneObject& zone = instantiate({"zone", [](SceneObject& z) { z.add<SphereCollider>(2).isTrigger = true; }});
    // Inside the bounding box of the sphere but outside the sphere itself: the nearest corner is
    // about 2.5 from the centre, and the radius is 2.
    SceneObject& visitor = addBox("visitor", {1.9f, 0, 1.9f}, Vec3(0.2f));
    auto &log = zone.add<TouchLog>(), &visitorLog = visitor.add<TouchLog>();
    step(2);
    EXPECT_THAT(log.events, IsEmpty());
    visitor.setPosition({});
    runFor(0.2f);
    visitor.setPosition({9, 0, 0});
    step(2);
    EXPECT_THAT(log.events, ElementsAre("enter visitor", "exit visitor"));
    EXPECT_THAT(visitorLog.events, ElementsAre("enter zone", "exit zone"));
    // 0.2 s hold ten physics steps, of which the first brings the enter event and not a stay.
    EXPECT_NEAR(log.stays, 9, 1);
}

TEST_F(Physics, JointedLimbsHoldTogetherAndBendOnlyTheirWay) {
    addGround();
    std::vector<RigidBody*> limbs;
    SceneObject* parent = &objectAt("body", {0, 2, 0}, {0, 40, 0});
    for (int i = 0; i < 3; ++i) {
        parent = &parent->addChild("limb", {0, i == 0 ? 0 : -0.5f, 0});
        parent->add<CapsuleCollider>(0.08f, 0.5f, Vec3(0, -0.25f, 0));
        limbs.push_back(&parent->add<RigidBody>(5));
        // Kinematic limbs hold their pose while the chain is built; the third then hangs two
        // lengths of 0.5 below the body's height of 2.
        limbs[i]->setKinematic(true);
        // The two vectors are the lowest and highest angles in degrees: the joint bends from 0 to
        // 100 about x and not about the other axes.
        if (i > 0) parent->add<Joint>(limbs[i - 1], Vec3(), Vec3(100, 0, 0));
    }
    runFor(0.5f);
    EXPECT_FLOAT_EQ(parent->position().y, 1);

    for (RigidBody* limb : limbs) limb->setKinematic(false);
    limbs[1]->addRelativeTorque({40, 0, 0});
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        const Quat knee = limbs[1]->object().localRotation();
        const Vec3 shin = knee * worldUp;
        // A turn about x takes up to (0, cos, sin), so atan2 of z and y gives the bend back with
        // its sign. Below zero the knee would bend backwards; 15 degrees of give are allowed.
        const float bend = glm::degrees(std::atan2(shin.z, shin.y));
        ASSERT_GT(bend, -15);
        widest = std::max(widest, bend);
    }
    EXPECT_GT(widest, 30);
    // The joint has held if the last limb is still one length below its parent. The first lies on
    // the ground at the height of its radius.
    EXPECT_THAT(parent->localPosition(), IsNear(Vec3(0, -0.5f, 0), 0.03f));
    EXPECT_NEAR(limbs[0]->object().position().y, 0.08f, 0.05f);
}

class Character : public RuntimeTest {
protected:
    /// Returns the number of frames spent off the ground.
    int walk(Vec3 velocity, float duration) {
        int airborne = 0;
        // The margin keeps rounding in the summed time from adding a frame.
        for (float time = 0; time < duration - 0.001f; time += frame) {
            step();
            // The steady downward push keeps the character on the ground, so slopes and stairs
            // going down do not count as airborne.
            character.move((velocity - worldUp * 2.0f) * frame);
            airborne += !character.isGrounded();
        }
        return airborne;
    }
    Vec3 feet() const { return character.object().position(); }

    SceneObject& ground = addGround();
    CharacterController& character = createObject("walker").add<CharacterController>();
};

TEST_F(Character, SlidesAlongAWallAndStopsInACornerAtAnySpeed) {
    addBox("wall", {0, 1, 2}, {40, 4, 0.05f});
    addBox("side", {10, 1, 0}, {0.05f, 4, 40});
    EXPECT_EQ(walk({3, 0, 3}, 2), 0);
    // Two seconds at 3 a second give x = 6 along the wall. Its face is at 1.975, and the character
    // stops 0.4 short of it.
    EXPECT_THAT(feet(), IsNear(Vec3(6, 0, 1.575f), 0.03f));
    EXPECT_THAT(character.velocity(), IsNear(Vec3(3, 0, 0), 0.1f));
    // Now 3 units a frame, sixty times the thickness of the walls.
    walk({90, 0, 90}, 1);
    EXPECT_THAT(feet(), IsNear(Vec3(9.575f, 0, 1.575f), 0.03f));
}

TEST_F(Character, TakesStairsBothWaysButNotALedge) {
    // Each box rises 0.25 higher and begins 0.35 further on than the last, which makes a flight
    // with its top at 1.25.
    for (int i = 1; i <= 5; ++i) addBox("step", {0, 0.125f * i, 6 + 0.35f * i}, {4, 0.25f * i, 10});
    addBox("ledge", {0, 1.5f, 7}, {4, 0.5f, 2});
    EXPECT_EQ(walk({0, 0, 4}, 3), 0);
    // The ledge rises 0.5 above the top stair, twice a stair's height, and stops the character 0.4
    // before its face at z = 6.
    EXPECT_THAT(feet(), IsNear(Vec3(0, 1.25f, 5.6f), 0.03f));
    EXPECT_EQ(walk({0, 0, -4}, 2), 0);
    EXPECT_NEAR(feet().y, 0, 0.01f);
}

TEST_F(Character, StandsOnAGentleSlopeAndCannotClimbASteepOne) {
    addBox("gentle", {0, 0, 5}, {4, 0.1f, 30}, {-35, 0, 0});
    addBox("steep", {0, 0, -5}, {4, 0.1f, 30}, {60, 0, 0});
    walk({0, 0, 5}, 2);
    const Vec3 halfway = feet();
    // Ten units of walking end 5 past the middle of the slope, and 5 * tan(35 degrees) is 3.5; the
    // rest comes from the board's thickness and the character's round foot.
    EXPECT_NEAR(halfway.y, 3.6f, 0.2f);
    walk({}, 2);
    EXPECT_THAT(feet(), IsNear(halfway, 0.01f));
    // Walks back down the gentle slope, then spends the remaining time pushing against the steep
    // one.
    EXPECT_EQ(walk({0, 0, -8}, 5), 0);
    EXPECT_LT(feet().y, 0.2f);
}

} // namespace
} // namespace redoubt
