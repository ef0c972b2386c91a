/*
 * Holds GLSL source as text, to be joined into programs for surfaces, shadow maps, sky and
 * sprites. The atmosphere text must come before the surface and sky vertex shaders, which use its
 * uniforms and glowToward. Both surface stages share one list of varyings, so VARYING must become
 * out in one and in in the other, while the remaining macros, such as SUNLIT and LIGHT_COUNT, must
 * be the same for both. Surface light is worked out per vertex in squared colour, and the fragment
 * stage adds shadows, lamps and haze and takes the square root back.
 */
#pragma once

/// The renderer's shaders. Colours are stored as the screen shows them; squaring one gives its light, near enough,
/// and far more cheaply than the exact curve. Whatever can be is worked out per vertex, since the renderer must also
/// serve machines that shade every pixel on the processor. For the same reason no fragment shader reads a uniform
/// number: Mesa's software renderer fetches one anew for each pixel, at five times the cost of a varying.
namespace redoubt::shaders {

/// The air's colour toward a direction, which the sky's horizon and distant surfaces share.
constexpr const char* atmosphere = R"(
uniform vec3 toSun;
uniform vec3 hazeColour;
uniform vec3 glowColour;

float glowToward(vec3 direction) {
    float facing = 0.5 + 0.5 * dot(direction, toSun);
    facing *= facing;
    facing *= facing;
    return 0.75 * facing * facing;
}
)";

/// What passes between the two surface shaders, each of which says which way it goes.
constexpr const char* surfaceVaryings = R"(
VARYING vec4 shaded;  // light in shadow, haze depth
VARYING vec4 sunlit;  // light that the sun adds, depth as the sun sees it
VARYING vec3 haze;
#ifdef SUNLIT
#ifdef IN_NEAR_MAP
VARYING vec2 inFixed; // place in the near shadow map, which holds all of the triangle
#else
VARYING vec4 inFixed; // place in the near shadow map, and in the far one
#endif
flat VARYING vec2 middles;
#endif
#ifdef MOVING_SHADOWS
VARYING vec2 inMoving;
#endif
#ifdef BLENDED
VARYING vec2 opacity; // of its own light, and toward what is behind
#endif
#if defined(TEXTURED) || defined(LIGHT_MAPPED)
VARYING vec4 coordinates; // in the picture, in the light map
#endif
#if LIGHT_COUNT > 0
VARYING vec4 toLights[LIGHT_COUNT]; // in ranges, and how much of that is along the normal
VARYING vec3 reflected[LIGHT_COUNT];
#endif
)";

// Light is split so that the fragment stage need only scale the sun's part: shaded is the light in
// shadow, and sunlit is the rolled-off total less shaded, so a share of 1 restores the total.
// rolledOff leaves light up to 0.6 alone and approaches 1.1 beyond it: 1.6 becomes 1.6 - 1 / 1.5,
// about 0.93. A finish.z of 1 leaves plain albedo and no sun. The place in the sun's view is moved
// 0.025 along the normal, or surfaces would shadow themselves. shaded.w is a negative exponent
// that grows with gl_Position.w, and the fragment stage feeds it to exp2.
constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection;
uniform mat4 worldToSun;
uniform vec3 eye;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform float hazeDensity;

// Scale and offset from the sun's view to -1..1 across each shadow map.
uniform vec4 nearMap;
uniform vec4 farMap;
uniform vec4 movingMap;
uniform vec2 mapMiddles; // how far up their texture the near and far maps lie

uniform mat4 model;
uniform vec4 tint;
uniform vec4 finish; // texture offset, how unlit, gloss
uniform float covering; // 0 for a surface that only adds light
#if LIGHT_COUNT > 0
uniform vec4 lightPlaces[LIGHT_COUNT]; // position, 1 / range
uniform vec3 lightColours[LIGHT_COUNT];
#endif

// Bright light rolls off instead of clipping.
vec3 rolledOff(vec3 light) {
    vec3 over = max(light - 0.6, 0.0);
    return light - over * over / (over + 0.5);
}

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(mat3(model) * normal);
    vec3 view = normalize(world.xyz - eye);
    gl_Position = viewProjection * world;

    vec3 albedo = colour.rgb * tint.rgb;
    albedo *= albedo;
    float sun = dot(n, toSun);
    // The sky is a little brighter on the sun's side, which keeps walls in shadow apart from each other.
    vec3 ambient = mix(groundLight, skyLight, 0.58 + 0.42 * n.y) * (1.0 + 0.16 * sun);

    vec3 mirrored = reflect(view, n);
    float gleam = max(dot(mirrored, toSun), 0.0);
    gleam *= gleam;
    gleam *= gleam;
    float grazing = 1.0 - abs(dot(view, n));
    vec3 sheen = finish.w * (0.03 + 0.14 * grazing * grazing * grazing) * ambient;
    // A low sun would leave level ground dim: its light is spread toward glancing angles.
    sun = max(sun, 0.0);
    sun *= 1.6 - 0.6 * sun;

    // Haze lies in the valleys, so ridges stand out of it.
    float thinning = 1.0 / (1.0 + 0.006 * max(world.y - eye.y, 0.0));
    shaded = vec4(mix(albedo * ambient + sheen, albedo, finish.z), -hazeDensity * thinning * gl_Position.w);
    vec3 inFullSun = rolledOff(shaded.rgb + sun * sunLight * (albedo + 0.16 * finish.w * gleam * gleam));
    vec3 inSun = (worldToSun * vec4(world.xyz + 0.025 * n, 1.0)).xyz;
    sunlit = vec4((1.0 - finish.z) * (inFullSun - shaded.rgb), inSun.z);
    haze = mix(hazeColour, glowColour, glowToward(view)) * covering;
#ifdef SUNLIT
#ifdef IN_NEAR_MAP
    inFixed = inSun.xy * nearMap.xy + nearMap.zw;
#else
    inFixed = inSun.xyxy * vec4(nearMap.xy, farMap.xy) + vec4(nearMap.zw, farMap.zw);
#endif
    middles = mapMiddles;
#endif
#ifdef MOVING_SHADOWS
    inMoving = inSun.xy * movingMap.xy + movingMap.zw;
#endif
#ifdef BLENDED
    opacity = vec2(1.0, covering) * (colour.a * tint.a);
#endif
#if defined(TEXTURED) || defined(LIGHT_MAPPED)
    coordinates = vec4(uv + finish.xy, uv);
#endif
#if LIGHT_COUNT > 0
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec3 offset = (lightPlaces[i].xyz - world.xyz) * lightPlaces[i].w;
        toLights[i] = vec4(offset, dot(n, offset));
        reflected[i] = lightColours[i] * albedo * (1.0 - finish.z);
    }
#endif
}
)";

// At full softening corner is -0.5 or 0.5 on each axis, so subtracting corner times the derivative
// averages neighbours: shares of 0 and 1 side by side both become 0.5. The far map's place is
// clamped to 0.999 so that it cannot stray into the near map in the same texture. Moving shadows
// fade out between 0.9 and 1 from their map's middle. A lamp's light ends at its range, and 1e-6
// keeps the inverse root finite at the lamp itself. Haze is multiplied by surface.a, so the colour
// stays premultiplied; an exponent of -1 leaves half surface, half haze.
constexpr const char* surfaceFragment = R"(
uniform highp sampler2DShadow fixedShadows;
uniform highp sampler2DShadow movingShadows;
uniform sampler2D picture;
uniform sampler2D lightMap;
out vec4 result;

#ifdef SUNLIT
float outermost(vec2 point) { return max(abs(point.x), abs(point.y)); }

float sunShare() {
    // Pixels are shaded in fours. Each looks at another corner of its texel and the four share what they see,
    // which softens an edge as four look-ups would. Beyond half of SOFTENED_WITHIN a texel grows too small to need
    // it, and beyond all of it, where the triangles that lie wholly there have a shader without it, it is gone.
#ifdef DISTANT
    const vec2 corner = vec2(0.0);
#else
    float softening = clamp(SOFTENED_WITHIN * gl_FragCoord.w - 1.0, 0.0, 1.0);
    vec2 corner = (2.0 * fract(0.5 * gl_FragCoord.xy) - 1.0) * softening;
#endif
#ifdef IN_NEAR_MAP
    vec3 inMap = vec3(inFixed, middles.x);
#else
    // The near and far maps share a texture, so one look-up serves.
    vec3 inMap = outermost(inFixed.xy) < NEAR_MAP_ENDS ? vec3(inFixed.xy, middles.x) : vec3(clamp(inFixed.zw, -0.999, 0.999), middles.y);
#endif
    vec2 texel = inMap.xy * vec2(0.5, 0.5 / FIXED_MAPS) + vec2(0.5, inMap.z);
    float share = texture(fixedShadows, vec3(texel + corner * FIXED_TEXEL, sunlit.w));
#ifdef MOVING_SHADOWS
    float fade = clamp(outermost(inMoving) * 10.0 - 9.0, 0.0, 1.0);
    share *= max(texture(movingShadows, vec3(inMoving * 0.5 + 0.5 + corner * MOVING_TEXEL, sunlit.w)), fade);
#endif
#ifndef DISTANT
    share -= corner.x * dFdx(share);
    share -= corner.y * dFdy(share);
#endif
    return share;
}
#endif

void main() {
    vec3 light = shaded.rgb;
#ifdef SUNLIT
    light += sunlit.rgb * sunShare();
#endif
#if LIGHT_COUNT > 0
    vec3 added = vec3(0.0);
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        float squared = dot(toLights[i].xyz, toLights[i].xyz) + 1e-6;
        float reach = max(1.0 - squared, 0.0);
        float lit = max(0.2 + 0.8 * toLights[i].w * inversesqrt(squared), 0.0);
        added += reflected[i] * (reach * reach * reach * lit);
    }
    // The screen's range is shared out, so that a flash on sunlit sand stays orange.
    light += (1.1 - light) * added / (added + 0.7);
#endif
    vec4 surface = vec4(sqrt(light), 1.0);
#ifdef TEXTURED
    surface *= texture(picture, coordinates.xy);
#endif
#ifdef LIGHT_MAPPED
    surface.rgb *= texture(lightMap, coordinates.zw).rgb;
#endif
    result = vec4(mix(haze * surface.a, surface.rgb, exp2(shaded.w)), surface.a);
#ifdef BLENDED
    result *= opacity.xxxy;
#endif
}
)";

// No matrix is applied, so positions must arrive already in the sun's clip space, with the depth
// that the maps are to hold. widening scales about the middle and leaves depth alone: at 0.5, an x
// of 1 lands at 0.5. A w of 1 makes the view parallel.
constexpr const char* shadowVertex = R"(
layout(location = 0) in vec3 position;

uniform vec2 widening; // of the viewport

void main() {
    gl_Position = vec4(position.xy * widening, position.z, 1.0);
}
)";

// Empty because a shadow map needs only depth, which is written without any help from the shader.
constexpr const char* shadowFragment = "void main() {}";

// A w of 0 drops the view's translation, so the sky stays centred on the eye. Taking w for z puts
// it at the far plane, and 0.99999 draws it just inside, where rounding cannot clip it. Positions
// serve as directions and should have unit length, since glowToward takes their dot product with
// toSun: 0.75 facing the sun, about 0.003 at a right angle. Uniforms that the fragment stage needs
// travel as flat varyings.
constexpr const char* skyVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
uniform vec3 zenithColour;
uniform vec3 cloudColour;
uniform vec2 drift;
uniform float clearness;

out vec3 direction;
out vec3 air;
out vec3 cloudLit;
out vec3 cloudShaded;
flat out vec3 sunward;
flat out vec3 sunGlow;
flat out vec3 weather; // drift, clearness

void main() {
    direction = position;
    sunward = toSun;
    sunGlow = glowColour;
    weather = vec3(drift, clearness);
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.99999;

    float glow = glowToward(position);
    float height = 1.0 - exp2(-4.2 * max(position.y, 0.0));
    air = mix(mix(hazeColour, zenithColour, height), glowColour, glow * mix(1.0, glow, height));
    cloudLit = mix(cloudColour, glowColour * 1.08, glow);
    cloudShaded = mix(cloudLit, air, 0.34) * vec3(0.92, 0.92, 0.96);
}
)";

constexpr const char* skyFragment = R"(
uniform sampler2D picture; // density of cloud, and of the cloud a little way off

in vec3 direction;
in vec3 air;
in vec3 cloudLit;
in vec3 cloudShaded;
flat in vec3 sunward;
flat in vec3 sunGlow;
flat in vec3 weather;
out vec4 result;

void main() {
    vec3 ray = normalize(direction);
    float nearSun = max(dot(ray, sunward), 0.0);
    float halo = 0.0011 / (1.0024 - nearSun);
    vec3 sky = air + sunGlow * halo + smoothstep(0.99955, 0.9997, nearSun);

    vec2 density = texture(picture, ray.xz * (0.27 / (abs(ray.y) + 0.16)) + weather.xy).rg - weather.z;
    float cover = smoothstep(0.0, 0.045, density.r) * smoothstep(0.015, 0.2, ray.y);
    vec3 cloud = mix(cloudLit, cloudShaded, smoothstep(0.02, 0.2, density.g)) + sunGlow * halo * 0.6;
    result = vec4(mix(sky, cloud, cover * 0.92), 1.0);
}
)";

/// Particles, trails and the overlay: pictures times a colour that is already multiplied by its opacity.
constexpr const char* spriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
uniform mat4 viewProjection;

out vec4 tint;
out vec2 coordinates;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = colour;
    coordinates = uv;
}
)";

// All four channels are multiplied, so the result stays premultiplied only if the picture is too:
// a tint of (0.5, 0, 0, 0.5) on a texel of 0.5 throughout gives (0.25, 0, 0, 0.25). No square root
// is taken, unlike for surfaces, since these colours are never squared.
constexpr const char* spriteFragment = R"(
uniform sampler2D picture;
in vec4 tint;
in vec2 coordinates;
out vec4 result;

void main() {
#ifdef TEXTURED
    // The bias picks the next larger size of a picture and never a smaller one, which would blur it.
    result = texture(picture, coordinates, -0.5) * tint;
#else
    result = tint;
#endif
}
)";

} // namespace redoubt::shaders
