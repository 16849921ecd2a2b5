#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BankLibItem;
class Drops;

/// What purchasing needs of the views, one small interface per need. The shell implements them
/// and the app sets them here; a port that is not set is skipped and the purchase goes on.

/// The full-screen loading overlay that covers the store's payment sheet.
// The HUD hub's loading overlay answers it (app/PortsHud).
class IPurchaseLoadingOverlayPort {
public:
    virtual ~IPurchaseLoadingOverlayPort() = default;
    virtual void ShowSmthLoadingOverlay() = 0;
    /// `onHidden` runs once it has hidden.
    virtual void HideSmthLoadingOverlay(Core::Callback<void()> onHidden) = 0;
};

/// The alerts of a shop.
/// GameWindowManager's internet and buy-cancel alerts implement it (shell/windows/GameWindowPorts).
class IPurchaseAlertPort {
public:
    virtual ~IPurchaseAlertPort() = default;
    /// The internet alert; `onClosed` runs when it closes.
    virtual void OpenInternetAlertWindow(bool queued, Core::Callback<void()> onClosed) = 0;
    /// Whether a buy-cancel alert that was not queued is open.
    virtual bool HasUnqueuedBuyCancelAlert() const = 0;
    /// The buy-cancel alert, not queued.
    virtual void OpenBuyCancelAlertWindow() = 0;
};

/// The windows of the start-up grant of a purchase paid before the game stopped.
// GameWindowManager's restore-purchase window and the HUD hub's restore-purchase overlay answer it
// (shell/windows/GameWindowPorts).
class IRestorePurchasePort {
public:
    virtual ~IRestorePurchasePort() = default;
    /// The restore-purchase window for the bank record; `onTake` runs when the player takes it.
    virtual void OpenRestorePurchaseWindow(const Core::Shared<BankLibItem>& bank, Core::Callback<void()> onTake) = 0;
    /// Shows the rewards that were granted (it applies nothing); `onDone` runs when it is done.
    virtual void ShowRestorePurchaseOverlay(const Drops& drops, const std::string& placeTag,
                                            Core::Callback<void()> onDone) = 0;
};

/// The ports the app wires; each may be empty.
class PurchasingPorts {
public:
    static Core::Shared<IPurchaseLoadingOverlayPort> LoadingOverlay;
    static Core::Shared<IPurchaseAlertPort> Alerts;
    static Core::Shared<IRestorePurchasePort> RestorePurchase;

    /// Empties every port (tests, quit).
    static void Reset();
};

}  // namespace Quorlin::Game
