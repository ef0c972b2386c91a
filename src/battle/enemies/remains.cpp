/*
 * Three separate components answer "DiedAtBase": one throws a chest back, one fades a model, one
 * blackens a machine. None of them removes the object. Their secondsLeft only says when removal is
 * due, so it has to match the real delay.
 */
#include "battle/enemies/remains.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void Toppling::onMessage(const Message& message) {
    if (message.name != "DiedAtBase") return;
    chest->setVelocity(object().rotation() * Vec3{dice().between(-2.5f, 2.5f), 1, -dice().between(3.5f, 6)});
}

void FadingCorpse::onMessage(const Message& message) {
    if (message.name == "DiedAtBase") start(fade());
}

Routine FadingCorpse::fade() {
    constexpr float fadeSeconds = 0.5f;
    const float gone = now() + secondsLeft;
    // With secondsLeft at 4 this waits 3.5 seconds. The alpha then falls from 1 to 0, and stands
    // at 0.5 with a quarter of a second left.
    co_await seconds(secondsLeft - fadeSeconds);
    Model& model = object().get<Model>()->setCastsShadows(false);
    while (now() < gone) {
        model.setTint({1, 1, 1, clamp01((gone - now()) / fadeSeconds)});
        co_await nextFrame();
    }
}

void Wreck::onMessage(const Message& message) {
    message.answer("DiedAtBase", *this, &Wreck::burnOut);
}

void Wreck::burnOut() {
    constexpr float blastLead = 0.15f;
    const Color soot{0.58f, 0.5f, 0.45f, 1};
    for (const auto& renderer : hull->getAllInChildren<MeshRenderer>()) renderer->material.tint = soot;
    for (const auto& collider : hull->getAllInChildren<Collider>()) collider->object().setLayer(wreckLayer);
    if (const auto engine = object().get<AudioSource>()) engine->stop();
    if (blownOff) blownOff->setActive(false);
    if (fire) fire->setActive(true);
    // The blast starts 0.15 seconds before the removal, so that it is already showing when the
    // hull goes.
    if (lastBlast)
        callAfter(secondsLeft - blastLead, "lastBlast", [this] { instantiate(lastBlast, hull->toWorld(worldUp)); });
}

} // namespace redoubt
