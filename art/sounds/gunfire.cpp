#include "studio/foley.h"
#include "studio/instruments.h"
#include "studio/mastering.h"

namespace art {
namespace {

struct Gun {
    const char* name;
    float loudness;
    Report report;
};

// clang-format off
const Gun carried[] = {
    //                                  crack  blastHz blast  thumpHz tail   drive action
    {"pistol",     loudness::shot,      {0.7f, 1'350,  0.13f, 125,    0.7f,  3,    1.3f}},
    {"akimbo",     loudness::rapidShot, {0.9f, 1'750,  0.10f, 150,    0.55f, 2.5f, 1.5f}},
    {"shield",     loudness::shot,      {0.5f, 1'050,  0.15f, 110,    0.7f,  3.5f, 1.15f}},
    {"revolver",   loudness::heavyShot, {1.0f, 820,    0.25f, 88,     1.4f,  4.5f, 0}},
    {"smg",        loudness::rapidShot, {0.4f, 1'550,  0.08f, 140,    0.45f, 2.5f, 1.7f}},
    {"rifle",      loudness::shot,      {1.0f, 950,    0.14f, 98,     0.9f,  4,    1}},
    {"machinegun", loudness::shot,      {0.8f, 680,    0.17f, 76,     1.0f,  4.5f, 0.75f}},
    {"minigun",    loudness::rapidShot, {0.6f, 800,    0.075f, 105,   0.5f,  6,    0}},
    {"shotgun",    loudness::heavyShot, {0.5f, 560,    0.30f, 68,     1.2f,  5,    0}},
    {"blaster",    loudness::heavyShot, {0.8f, 700,    0.26f, 60,     1.1f,  6.5f, 0}},
    {"slugger",    loudness::heavyShot, {0.4f, 420,    0.38f, 54,     1.5f,  6,    0}},
    {"sniper",     loudness::heavyShot, {1.5f, 760,    0.28f, 62,     2.2f,  5,    0}},
};

// Thinner and with more of the land in them than the player's, so that the two are told apart.
const Gun hostile[] = {
    {"pistol",     loudness::rapidShot, {0.5f, 1'500,  0.09f, 190,    0.8f,  2,    0}},
    {"smg",        loudness::rapidShot, {0.4f, 1'800,  0.07f, 210,    0.6f,  2,    0}},
    {"rifle",      loudness::rapidShot, {0.8f, 1'150,  0.10f, 160,    1.1f,  2.5f, 0}},
    {"shotgun",    loudness::shot,      {0.3f, 640,    0.22f, 110,    1.2f,  3,    0}},
    {"sniper",     loudness::shot,      {1.6f, 900,    0.18f, 100,    2.0f,  3,    0}},
    {"machinegun", loudness::rapidShot, {0.6f, 740,    0.13f, 115,    1.1f,  3,    0}},
};
// clang-format on

Sound bowstring(float hz, float snap) {
    return layers({{guitar(hz, 0).cut(0, 0.35f).struck()},
                   {thud(0.1f, hz * 1.3f), 0.9f},
                   {clack(0.8f), snap},
                   {whoosh(0.25f, 2'800), 0.45f, 0.01f}});
}

Sound grenadeLauncher() {
    const Sound tube = tone(Wave::Sine, 0.24f, Curve::fall(420, 130, 0.1f)).struck();
    return layers({{tube}, {puff(0.2f, 330, 7), 0.8f}, {gunshot({0.1f, 500, 0.09f, 70, 0.6f, 2}), 0.55f}});
}

Sound pulse() {
    const Sound zap = tone(Wave::Saw, 0.22f, Curve::fall(2'600, 160, 0.12f)).pulsed(170, 0.7f).lowPass(5'000).struck();
    return layers({{zap.in({0.6f}, 0.3f)}, {gunshot({0.3f, 1'200, 0.08f, 80, 0.5f}), 0.8f}});
}

} // namespace

void bake(Oven& oven) {
    SoundFolder guns(oven, "guns");
    for (const Gun& gun : carried) guns.save(std::string(gun.name) + "_fire", gun.loudness, gunshot(gun.report));
    guns.save("thumper_fire", loudness::shot, grenadeLauncher());
    guns.save("pulser_fire", loudness::rapidShot, pulse());
    guns.save("bow_fire", loudness::effect, bowstring(98, 0.05f));
    guns.save("crossbow_fire", loudness::effect, bowstring(147, 0.9f));
    guns.save("rpg_fire", loudness::heavyShot, rocketLaunch(1));
    guns.saveLoop("flamethrower_fire", loudness::rapidShot,
                  layers({{flames(3.4f).driven(2.5f)}, {noise(3.4f).bandPass(1'300, 0.7f), 0.4f}}).looped(3));
    guns.saveLoop("flame_hit", loudness::handling, flames(2.4f).highPass(500).looped(2));

    SoundFolder enemies(oven, "enemies");
    for (const Gun& gun : hostile)
        enemies.save(std::string(gun.name) + "_fire", gun.loudness + loudness::hostileLift,
                     gunshot(gun.report).lowPass(5'500).driven(2.5f).in({0.8f, 2'500, 2}, 0.25f));
    enemies.save("rocket_fire", loudness::shot, rocketLaunch(1.25f));

    SoundFolder vehicles(oven, "vehicles");
    vehicles.saveVariants("mounted_gun", 2, loudness::shot, [](float pitch) {
        return gunshot({0.9f, 560 * pitch, 0.19f, 64, 1.1f, 5, 0.6f});
    });
    vehicles.saveVariants("door_gun", 2, loudness::rapidShot, [](float pitch) {
        return gunshot({0.7f, 820 * pitch, 0.11f, 86, 0.6f, 5, 0.9f});
    });
    vehicles.save("cannon", loudness::blast,
                  layers({{gunshot({1, 340, 0.6f, 44, 2.4f, 7})}, {clang(0.7f, 170), 0.16f, 0.3f}}));
    vehicles.save("missile", loudness::shot, rocketLaunch(1.45f));
}

} // namespace art
