/*
 * Sends callbacks to a scene object found by name, and picks the host: the one in the runtime's
 * options, else a plain `Host`.
 */
#include "platform/host/host.h"

#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void Host::callGame(std::string_view operation, std::string argument) {
    if (const auto receiver = findByName(receiverName)) receiver->send(operation, std::move(argument));
}

Host& host() {
    Host* given = runtime().options().host;
    return given ? *given : perRun<Host>();
}

} // namespace redoubt
