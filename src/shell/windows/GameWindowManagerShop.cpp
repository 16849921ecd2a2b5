// The openers of the shops' windows: purchase alerts, the no-adverts notice, the take-your-items
// windows, and the bank's way in while it cannot open.
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/core/LocaleLibrary.h"
#include "monetization/purchasing/PurchasingService.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WhenClosed.h"
#include "shell/windows/WindowTexts.h"
#include "ui/windows/dialogs/BuyCancelAlertWindow.h"
#include "ui/windows/dialogs/IAPAlertWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"
#include "ui/windows/dialogs/NoAdsWindow.h"
#include "ui/windows/dialogs/RestorePurchaseWindow.h"

namespace Quorlin::Game {
Core::Ref<BuyCancelAlertWindow> GameWindowManager::OpenBuyCancelAlertWindow(bool useQueue) {
    auto window = LoadMainUiWindow<BuyCancelAlertWindow>("BuyCancelAlertWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<BuyCancelAlertWindow>(OpenLoaded(window, useQueue));
}

// `place` is passed to the window as given. If the window cannot be loaded, `callback` is not run
// and only the empty result shows it.
Core::Ref<IAPAlertWindow> GameWindowManager::OpenIAPAlertWindow(const std::string& place,
                                                                Core::Callback<void()> callback, bool useQueue) {
    auto window = LoadMainUiWindow<IAPAlertWindow>("IAPAlertWindow");
    if (!window) return {};
    window->Load(place, std::move(callback));
    return Core::RefCast<IAPAlertWindow>(OpenLoaded(window, useQueue));
}

// An empty `logPlaceOverride` means no override: "" reaches Load as nullopt, while "shop" reaches
// it as an optional holding "shop". The window can thus tell "not given" from a real place without
// testing for empty text.
Core::Ref<NoAdsWindow> GameWindowManager::OpenNoAdsWindow(EAdsPlace place, const std::string& logPlaceOverride,
                                                          bool useQueue, Core::Callback<void()> onClose) {
    auto window = LoadMainUiWindow<NoAdsWindow>("NoAdsWindow");
    if (!window) return {};
    window->Load(place, logPlaceOverride.empty() ? std::nullopt : std::optional<std::string>(logPlaceOverride),
                 std::move(onClose));
    return Core::RefCast<NoAdsWindow>(OpenLoaded(window, useQueue));
}

// The title and description are taken from the shared window texts at each opening, so the caller
// supplies only the callback.
Core::Ref<RestorePurchaseWindow> GameWindowManager::OpenRestorePurchaseWindow(Core::Callback<void()> callback,
                                                                              bool useQueue) {
    auto window = LoadMainUiWindow<RestorePurchaseWindow>("RestorePurchaseWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().restorePurchase;
    window->Load(texts.title, texts.description, std::move(callback));
    return Core::RefCast<RestorePurchaseWindow>(OpenLoaded(window, useQueue));
}

// Uses the same class and the same asset name as OpenRestorePurchaseWindow; only the texts differ.
// A change to that window therefore shows in both places.
Core::Ref<RestorePurchaseWindow> GameWindowManager::OpenPendingBattlePassDropsWindow(Core::Callback<void()> callback,
                                                                                     bool useQueue) {
    auto window = LoadMainUiWindow<RestorePurchaseWindow>("RestorePurchaseWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().pendingBattlePassDrops;
    window->Load(texts.title, texts.description, std::move(callback));
    return Core::RefCast<RestorePurchaseWindow>(OpenLoaded(window, useQueue));
}

// Reuses the RestorePurchaseWindow class under another asset name, so the AdminRewardWindow asset
// has to work with that class. Here the texts come from the caller and not from WindowTexts.
Core::Ref<RestorePurchaseWindow> GameWindowManager::OpenAdminRewardWindow(const std::string& title,
                                                                          const std::string& text,
                                                                          Core::Callback<void()> callback,
                                                                          bool useQueue) {
    auto window = LoadMainUiWindow<RestorePurchaseWindow>("AdminRewardWindow");
    if (!window) return {};
    window->Load(title, text, std::move(callback));
    return Core::RefCast<RestorePurchaseWindow>(OpenLoaded(window, useQueue));
}

// True means the bank may open: nothing is shown and `callBackIfNotOpen` is left unrun. False
// means it may not: the alert is asked for, and the callback runs when the alert closes, or at
// once if there is no alert. The caller must not run the callback itself after false.
bool GameWindowManager::OpenBankWindowUnavailableAlert(bool useQueue, Core::Callback<void()> callBackIfNotOpen) {
    if (Core::InternetChecker::IsConnectionAvailable() && PurchasingService::IsReady()) return true;
    // With a connection present, the purchasing service must be what is not ready, so only that
    // case is logged. The player sees the internet alert in both cases.
    if (Core::InternetChecker::IsConnectionAvailable()) Core::Debug::LogWarning("PurchasingService not initialized");
    auto alert = OpenInternetAlertWindow({}, useQueue);
    // Without an alert there is no closing to wait for, so the callback has to run now or the
    // caller would never hear back.
    if (!alert) {
        if (callBackIfNotOpen) callBackIfNotOpen();
        return false;
    }
    // The callback is tied to the alert's closing and not passed as its button callback, which is
    // why the alert was opened with an empty one.
    RunOnceWhenClosed(alert, std::move(callBackIfNotOpen));
    return false;
}

}  // namespace Quorlin::Game
