#include "framework/online/InternetChecker.h"

#include "framework/online/OnlineChecker.h"

namespace Quorlin::Core {

bool InternetChecker::IsConnectionAvailable() {
    auto checker = OnlineChecker::Instance();
    return checker && checker->IsInternetAvailable() && DebugInternetIsOn;
}

void InternetChecker::ToggleDebugInternetConnection() {
    DebugInternetIsOn = !DebugInternetIsOn;
    _ignoreEditorPrefs = true;
}

}  // namespace Quorlin::Core
