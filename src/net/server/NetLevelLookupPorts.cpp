/*
 * Answers two questions for level lookup, whether the device is online and what full address a
 * static path has; without a request controller the partial path comes back unchanged.
 */
#include "net/server/NetLevelLookupPorts.h"

#include "framework/online/InternetChecker.h"
#include "net/server/RequestController.h"

namespace Quorlin::Game {

bool NetLevelLookupPorts::IsConnectionAvailable() const { return Core::InternetChecker::IsConnectionAvailable(); }

std::string NetLevelLookupPorts::GetFullStaticUrl(const std::string& partialPath) const {
    auto controller = RequestController::Instance();
    return controller ? controller->GetFullStaticUrl(partialPath) : partialPath;
}

}  // namespace Quorlin::Game
