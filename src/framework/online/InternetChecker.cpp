/*
 * Combines the scene's online monitor with the developer switch; without a monitor the answer is
 * offline, whatever the switch says.
 */
#include "framework/online/InternetChecker.h"

#include "framework/online/OnlineMonitor.h"

namespace Quorlin::Core {

bool InternetChecker::IsConnectionAvailable() {
    auto checker = OnlineMonitor::Instance();
    return checker && checker->IsInternetAvailable() && DebugInternetIsOn;
}

void InternetChecker::ToggleDebugInternetConnection() {
    DebugInternetIsOn = !DebugInternetIsOn;
    _ignoreEditorPrefs = true;
}

}  // namespace Quorlin::Core
