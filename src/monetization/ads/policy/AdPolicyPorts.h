#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

enum class EAdsPlace;

/// The window that tells the player no advert can be shown for a place.
class INoAdsWindowPort {
public:
    virtual ~INoAdsWindowPort() = default;
    /// Opens the no-ads window of the place at once (not queued); `onClosed` runs when it has
    /// closed. `logPlaceOverride` is the analytics place of the advert that failed, if any.
    virtual void OpenNoAdsWindow(EAdsPlace place, const std::optional<std::string>& logPlaceOverride,
                                 Core::Callback<void()> onClosed) = 0;
};

/// The views the ad policy calls; the app sets them, and each may be empty.
class AdPolicyPorts {
public:
    /// GameWindowManager::OpenNoAdsWindow, set by the app (shell/windows/GameWindowPorts).
    static inline Core::Shared<INoAdsWindowPort> NoAdsWindow;

    /// Empties every port (tests, quit).
    static void Reset() { NoAdsWindow.Reset(); }
};

}  // namespace Quorlin::Game
