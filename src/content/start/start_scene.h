#pragma once

#include <string>
#include <vector>

#include "platform/net/http_request.h"

namespace redoubt {

class Scene;

/// What data/startup.yaml says.
struct StartPlan {
    float loadingSeconds = 10;
    std::string catalogueAddress;
    std::vector<std::string> updateFiles;
    std::vector<std::string> updateAddresses;
    HttpLimits limits;
};

StartPlan readStartPlan();

/// The services, the intro, and whichever loader the plan calls for.
void buildStartScene(Scene& scene, const StartPlan& plan);

/// Registers the start scene at build index 0.
void installStart();

} // namespace redoubt
