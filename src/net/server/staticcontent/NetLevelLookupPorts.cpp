/*
 * Answers the level lookup from live state: each call asks the online check or the current request
 * controller again, and no answer is kept between calls.
 */
#include "net/server/staticcontent/NetLevelLookupPorts.h"

#include "framework/online/InternetChecker.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

bool NetLevelLookupPorts::IsConnectionAvailable() const { return Core::InternetChecker::IsConnectionAvailable(); }

std::string NetLevelLookupPorts::GetFullStaticUrl(const std::string& partialPath) const {
    auto controller = RequestController::Instance();
    return controller ? controller->GetFullStaticUrl(partialPath) : partialPath;
}

}  // namespace Quorlin::Game
