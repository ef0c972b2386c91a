/*
 * Turns a named entry of the data file "atmospheres" into a Lighting.
 */
#include "content/places/atmosphere.h"

#include "platform/storage/data_node.h"

namespace redoubt {
namespace {

const DataNode& atmospheres() {
    // Loaded on the first call and kept from then on, so later lookups don't read the file again.
    static const DataNode table = DataNode::load("atmospheres");
    return table;
}

} // namespace

// Lets a caller test a name beforehand, since asking atmosphere() for an unknown one is fatal.
bool isAtmosphere(std::string_view name) {
    return atmospheres().has(name);
}

Lighting atmosphere(std::string_view name) {
    const DataNode node = atmospheres()[name];
    // A new setting needs its name in this list as well as a read below.
    node.allowOnly({"sunHeight", "sunHeading", "sunColor", "sunStrength", "skyLight", "groundLight", "zenith", "haze",
                    "glow", "hazeDistance", "cloudColor", "cloudCover"});
    Lighting lighting;
    node.read("sunHeight", lighting.sunHeight);
    node.read("sunHeading", lighting.sunHeading);
    node.read("sunColor", lighting.sunColor);
    node.read("sunStrength", lighting.sunStrength);
    node.read("skyLight", lighting.skyLight);
    node.read("groundLight", lighting.groundLight);
    node.read("zenith", lighting.zenith);
    node.read("haze", lighting.haze);
    node.read("glow", lighting.glow);
    node.read("hazeDistance", lighting.hazeDistance);
    node.read("cloudColor", lighting.cloudColor);
    node.read("cloudCover", lighting.cloudCover);
    return lighting;
}

} // namespace redoubt
