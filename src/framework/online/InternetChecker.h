#pragma once

namespace Quorlin::Core {

/// Whether the game may use the network: the scene's online monitor reports the internet and
/// the developer switch has not forced the game offline.
class InternetChecker {
public:
    /// The developer switch; false forces offline.
    static inline bool DebugInternetIsOn = true;

    static bool IsConnectionAvailable();
    /// Flips DebugInternetIsOn by hand (developer tools).
    static void ToggleDebugInternetConnection();
    /// The switch was changed by hand since start-up.
    static bool IgnoreEditorPrefs() { return _ignoreEditorPrefs; }

private:
    static inline bool _ignoreEditorPrefs = false;
};

}  // namespace Quorlin::Core
