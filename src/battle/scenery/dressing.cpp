/*
 * Small per-frame effects on lights, water and facing, plus setters for render layers and widget
 * input.
 */
#include "battle/scenery/dressing.h"

#include "platform/input/input.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void Lightflicker::onFirstFrame() {
    // A random row keeps neighbouring lights from wavering in step.
    randomintensity = dice().between(0, 6);
}

void Lightflicker::onFrame() {
    mylight = object().get<Light>();
    mylight->intensity = lerp(minFlickerIntensity, maxFlickerIntensity, perlinNoise(randomintensity, now()));
}

void Wateroffset::onAlive() {
    r = object().get<MeshRenderer>();
}

void Wateroffset::onFrame() {
    // Worked out from the clock, not added up, so surfaces with equal speeds stay aligned.
    r->material.textureOffset = {now() * speed, 0};
}

void TargetLookAt::onFrame() {
    if (lookAtObj) object().lookAt(lookAtObj->position());
}

void SetUpRenderers::moveTo(int layer) {
    // When clear, the renderers keep the layers they have.
    if (!shouldRender) return;
    for (const auto& renderer : renderers) renderer->object().setLayer(layer);
}

void UICompatibility::SetCompatibility(int value) {
    input().widgetCompatibility = value;
}

} // namespace redoubt
