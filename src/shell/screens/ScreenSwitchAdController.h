#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

enum class EAdsPlace;
struct ShowAdResult;

/// Shows an interstitial advert behind closed curtains when the advert policy allows it; the
/// place follows the reason of the screen change. One per loading run.
class ScreenSwitchAdController : public Core::Object {
public:
    enum class SwitchType : std::int32_t {
        Transition = 0,
        Start = 1,
        Restart = 2,
        Win = 3,
        Lose = 4,
        Banner = 5,
        NoAd = 6
    };

    /// Makes the controller the instance, which lives until its Dispose.
    static Core::Shared<ScreenSwitchAdController> Create();
    static Core::Ref<ScreenSwitchAdController> Instance();

    /// The curtain step: takes the pending type (resetting it to Transition) and calls `onDone`
    /// at once, or when the advert it started reports its final status.
    void TryShowAd(Core::Callback<void()> onDone);
    void SetSwitchType(SwitchType type) { _currentSwitchType = type; }
    SwitchType CurrentSwitchType() const { return _currentSwitchType; }
    bool ShowInProgress() const { return _showInProgress; }
    /// Ends a running show without calling its waiting step and clears the instance.
    void Dispose();

    static EAdsPlace GetAdsPlaceBySwitchType(SwitchType type);
    static std::string GetAdsLogPlaceBySwitchType(SwitchType type);

private:
    void OnShowResult(ShowAdResult result);
    void EndShow();

    SwitchType _currentSwitchType = SwitchType::Transition;
    bool _showInProgress = false;
    Core::Callback<void()> _currentOnShowDoneHandler;
    bool _isDisposed = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::ScreenSwitchAdController::SwitchType, Transition, Start, Restart, Win, Lose, Banner, NoAd);
