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

// Each is told from the others by its own mark: the twins' thin ring, the rifle's snap, the machine gun's
// chug, the sniper's crack and far echo, the shotguns' boom, the blaster's steel, the slug gun's muffled blow, and
// the shield's pistol, heard from behind its plate.
// clang-format off
const Gun carried[] = {
    //                                  crack  blastHz blast  thumpHz tail   drive action body   ringHz echo   dullHz
    {"pistol",     loudness::shot,      {0.7f, 1'350,  0.12f, 125,    0.6f,  2.5f, 1.3f,  0,     0,     0,     0}},
    {"akimbo",     loudness::rapidShot, {1.0f, 2'400,  0.06f, 190,    0.4f,  2,    2,     0,     3'300, 0,     0}},
    {"shield",     loudness::shot,      {0.5f, 1'100,  0.14f, 115,    0.6f,  3,    1.15f, 0,     0,     0,     4'500}},
    {"revolver",   loudness::heavyShot, {1.0f, 820,    0.22f, 80,     1.4f,  2,    0,     0.6f,  0,     0,     0}},
    {"rifle",      loudness::shot,      {1.4f, 1'250,  0.12f, 105,    0.9f,  3.5f, 1,     0,     0,     0,     0}},
    {"machinegun", loudness::shot,      {0.8f, 560,    0.11f, 80,     0.8f,  4,    0.7f,  0.45f, 0,     0,     0}},
    {"minigun",    loudness::rapidShot, {0.7f, 1'400,  0.05f, 130,    0.4f,  5,    0,     0,     0,     0,     0}},
    {"shotgun",    loudness::heavyShot, {0.3f, 680,    0.3f,  66,     1.3f,  2.2f, 0,     0.5f,  0,     0,     0}},
    {"blaster",    loudness::heavyShot, {0.2f, 680,    0.2f,  70,     0.8f,  2.5f, 0,     0.5f,  1'250, 0,     0}},
    {"slugger",    loudness::heavyShot, {0,    380,    0.4f,  50,     1.6f,  2,    0,     0.7f,  0,     0,     1'800}},
    {"sniper",     loudness::heavyShot, {2.0f, 900,    0.16f, 58,     2.4f,  2,    0,     0.6f,  0,     0.32f, 0}},
    {"thumper",    loudness::heavyShot, {0.3f, 400,    0.36f, 48,     1.6f,  1.8f, 0,     1,     230,   0,     0}},
};
// clang-format on

// Thinner and with more of the land in them than the player's, so that the two are told apart.
// clang-format off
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

Sound pulse() {
    const Sound zap = tone(Wave::Saw, 0.22f, Curve::fall(2'600, 160, 0.12f)).pulsed(170, 0.7f).lowPass(5'000).struck();
    return layers({{zap.in({0.6f}, 0.3f)}, {gunshot({0.3f, 1'200, 0.08f, 80, 0.5f}), 0.8f}});
}

} // namespace

void bake(Oven& oven) {
    SoundFolder guns(oven, "guns");
    for (const Gun& gun : carried) guns.save(std::string(gun.name) + "_fire", gun.loudness, gunshot(gun.report));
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
