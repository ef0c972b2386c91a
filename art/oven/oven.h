#pragma once

#include <string>
#include <vector>

namespace art {

/// Where a recipe puts what it bakes.
class Oven {
public:
    explicit Oven(std::string assetsFolder);

    /// The full path at which to write an asset such as "models/props/crate.glb". Its folder is made.
    std::string output(const std::string& asset);

    const std::vector<std::string>& outputs() const { return outputs_; }

private:
    std::string assetsFolder_;
    std::vector<std::string> outputs_;
};

/// Defined by each recipe. It throws to fail the build.
void bake(Oven& oven);

} // namespace art
