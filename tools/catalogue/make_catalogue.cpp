// Writes the catalogue that the game ships, from data/catalogue.yaml and the stage files.
// Usage: redoubt-catalogue DATA_FOLDER OUTPUT_FOLDER
#include <iostream>

#include "foundation/catalogue/shipped_catalogue.h"
#include "platform/storage/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: redoubt-catalogue DATA_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::string text = redoubt::shippedCatalogue(argv[1]);
        const std::filesystem::path output = argv[2];
        for (const char* name : {"MissionsMeta/Missions.json", "MissionsMeta/MissionsDownloaded.json", "Missions.json"})
            if (!redoubt::writeFile(output / name, text)) return 1;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
