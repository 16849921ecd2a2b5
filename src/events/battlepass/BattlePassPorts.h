#pragma once

#include <cstdint>
#include <string_view>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Object;
}

namespace Quorlin::Game {

class BattlePass;
class Drops;
struct PurchasingResult;

/// What a battle pass needs of the window manager and the HUD. The shell implements it and the
/// app hands it to BattlePassPorts; an empty port is skipped.
class IBattlePassWindowsPort {
public:
    virtual ~IBattlePassWindowsPort() = default;
    /// Destroys the window kept under that name when it is not open; false when it is open or
    /// none is kept.
    virtual bool TryDisposeWindowAsset(std::string_view windowName) = 0;
    /// The alerts of a purchase that cannot start: no connection, or no purchasing.
    virtual void OpenInternetAlertWindow() = 0;
    virtual void OpenIAPAlertWindow(std::string_view place) = 0;
    /// The purchase window of a pass; gives the window, or an empty Ref when none opened.
    virtual Core::Ref<Core::Object> OpenBattlePassBuyWindow(BattlePass& pass, bool queued,
                                                            Core::Callback<void(const PurchasingResult*)> callback,
                                                            std::string_view openedFrom) = 0;
    /// The reward overlay of a big prize; `dropManagement`: All 0, Fake 1, None 2.
    virtual void ShowRewardOverlay(const Drops& drops, std::int32_t dropManagement) = 0;
};

class BattlePassPorts {
public:
    // GameWindowManager's TryDisposeWindowAsset, OpenInternetAlertWindow, OpenIAPAlertWindow and
    // OpenBattlePassBuyWindow (shell/windows/GameWindowPorts).
    // The reward overlay is the HUD hub's (GameUIController.ShowRewardOverlay: no callback, empty title, the
    // skin and present flags true).
    static inline Core::Shared<IBattlePassWindowsPort> Windows;

    static void Reset() { Windows.Reset(); }
};

}  // namespace Quorlin::Game
