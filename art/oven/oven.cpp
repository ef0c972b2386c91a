/*
 * Gives a recipe the paths to write to, remembers each asset it asks for, and lists them in a file
 * once the recipe has finished.
 */
#include "oven/oven.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace art {

Oven::Oven(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}

std::string Oven::output(const std::string& asset) {
    const auto path = std::filesystem::path(assetsFolder_) / asset;
    std::filesystem::create_directories(path.parent_path());
    outputs_.push_back(asset);
    return path;
}

} // namespace art

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " ASSETS_FOLDER LIST_FILE\n";
        return 2;
    }
    try {
        art::Oven oven(argv[1]);
        art::bake(oven);
        // Opened only after bake() has returned, so a recipe that throws leaves an earlier list as
        // it was.
        std::ofstream list(argv[2]);
        for (const auto& asset : oven.outputs()) list << asset << '\n';
        // Flushing here brings out a failed open or write while it can still change the exit code.
        return list.flush() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << argv[0] << ": " << failure.what() << '\n';
        return 1;
    }
}
