#pragma once

#include <string>

#include "kit/model.h"

namespace art {

/// Writes a gzipped binary glTF file. The asset name tells how far it is from the pictures that it refers to.
void writeGltf(const Model& model, const std::string& assetName, const std::string& path);

} // namespace art
