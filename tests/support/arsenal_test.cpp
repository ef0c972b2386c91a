/*
 * Sets up a scene with the walker, its display, services and projectile pool, and gives weapon
 * tests the means to arm it, work its buttons and measure harm. A test normally calls arm first,
 * then hold, tap or cycle, and reads the result from ammoText or harmTo.
 */
#include "support/arsenal_test.h"

#include "battle/stage/stage_layout.h"
#include "content/game.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/rigs/rigs.h"
#include "content/services.h"
#include "content/weapons/gun_list.h"
#include "interface/hud/ui_controller.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "support/physics_test.h"
#include "weapons/guns/raycast_firer.h"

namespace redoubt {
namespace {

// Shared by addTarget and harmTo, which takes harm as the health lost from this figure. A float
// this large still tells apart steps of about 0.008.
constexpr float targetHealth = 100'000;

} // namespace

ArsenalTest::ArsenalTest() {
    installGame();
    openScene([this](Scene& scene) {
        addServices(scene);
        scene.create("Pool").add<ObjectPool>().Entries = projectiles::poolEntries();
        // The box is 1 thick and centred half a unit down, so its top lies at height 0.
        scene.create("Ground").add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
        hud = buildHud(scene);
        hud.controller->setEnabled(false);
        // The rigs are built with the display, so it has to exist first.
        walker = buildRigs(scene, hud).objects[rigId::walker];
    });
    inventory = walker->get<weaponselector>();
    // This waits until the rigs exist, because it uses the first raycastfire in the scene.
    findFirst<raycastfire>()->AutoFirePressed();
}

int ArsenalTest::idOf(std::string_view key) {
    return gunIdOf(key).value();
}

void ArsenalTest::arm(std::string_view key, int clip, int reserve) {
    // The second weapon must differ from the first for cycle to have somewhere to go, so a test of
    // the knife gets a bat.
    inventory->SetDefaultGuns({{idOf(key), clip, reserve}, {idOf(key == "knife" ? "bat" : "knife"), 1, 0}});
    waitUntilDrawn();
}

void ArsenalTest::cycle() {
    // Lets the selector's interval pass first, so that the press does not come too soon after an
    // earlier change.
    runFor(inventory->selectInterval);
    tap("CycleWeapons");
    waitUntilDrawn();
}

void ArsenalTest::hold(std::string_view button, bool down) {
    input().feedButton(button, down);
}

void ArsenalTest::tap(std::string_view button) {
    // As an on-screen control does it: from inside the frame, once the input has been read.
    struct Finger final : System {
        explicit Finger(std::string_view button) : System(Phase::widgets), button(button) {}
        void update() override {
            input().feedButton(button, true);
            input().feedButton(button, false);
        }

        std::string_view button;
    };
    // Has to live through the step, which runs its update; it goes when the function returns, so
    // later frames see no further taps.
    const Finger finger(button);
    step();
}

std::string ArsenalTest::ammoText() const {
    return hud.ammoText->text();
}

CommonEnemyBehaviour& ArsenalTest::addTarget(float distance) {
    // The box is 1 deep, so its near face stands exactly at the distance: for 10 the middle is at
    // 10.5 and the face at 10. At 6 high with its middle at 3, it rests on the ground.
    SceneObject& target = addBox("Target", {0, 3, distance + 0.5f}, {12, 6, 1});
    target.setTag("Enemy");
    target.setLayer(layers::enemy);
    target.add<DamageLog>();
    auto& enemy = target.add<CommonEnemyBehaviour>();
    enemy.health = targetHealth;
    return enemy;
}

float ArsenalTest::harmTo(const CommonEnemyBehaviour& target) {
    return targetHealth - target.health;
}

} // namespace redoubt
