#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

/// A progress source the loading screen's bar can show instead of the main loading progress.
class ILoadingScreenProgressProvider {
public:
    virtual ~ILoadingScreenProgressProvider() = default;
    /// 0 to 1.
    virtual float GetCurrentProgressForLoadingScreen() = 0;
    /// The text under the bar for that progress.
    virtual std::string GetCurrentProgressTextForLoadingScreen(float progress) = 0;
};

/// What the asset code needs of the views: the general error alert and the loading screen's
/// progress bar. The shell implements it and the app wires it; until then the defaults answer as
/// a game without UI would.
class IAssetsPorts {
public:
    virtual ~IAssetsPorts() = default;
    /// The general error alert; `onClosed` runs when the player closes it.
    virtual void OpenAlert(Core::Callback<void()> onClosed, bool queued) = 0;
    virtual void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider) = 0;
    virtual void StopSpecialProgressTracking() = 0;
    /// Runs the callback once the bar's fill animation has ended, at once when none runs.
    virtual void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone) = 0;
    /// True once the application is closing.
    virtual bool IsAppClosed() const = 0;
};

class AssetsPorts {
public:
    static IAssetsPorts& Get();
    static void Set(Core::Shared<IAssetsPorts> ports);
    static void Reset();
};

}  // namespace Quorlin::Game
