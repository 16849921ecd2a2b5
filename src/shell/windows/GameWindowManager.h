#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class AlertWindow;
class BaseWindow;
class BundlesDownloadWindow;
class BuyCancelAlertWindow;
class ConfirmWindow;
class EmptyWindow;
class IAPAlertWindow;
class IAssetFactory;
class InternetAlertWindow;
class NoAdsWindow;
class RestorePurchaseWindow;
class VersionAlertWindow;
class VersionControlWindow;
enum class EAdsPlace;

/// The game's window manager: a process-wide cache of window objects made from templates named
/// like their window class, one static opener per window (how every feature asks for a window),
/// and the level lock each window holds while it is shown over a level. Openers are split over
/// source files by topic; later features add theirs.
class GameWindowManager : public WindowManager {
public:
    static Core::Ref<GameWindowManager> Instance();
    GameWindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingWindowsLayer);
    ~GameWindowManager() override;

    void Dispose() override;

    // Templates and the cache.
    static Core::Ref<Stage::Node> LoadWindowAsset(std::string_view name, const Core::Shared<IAssetFactory>& factory,
                                                  Core::Ref<Stage::Node> parent, bool nullResultAllowed);
    template <class T>
    static Core::Ref<T> LoadMainUiWindow(std::string_view name);
    static void TryRemoveWindowAsset(std::string_view name);
    static bool TryDisposeWindowAsset(std::string_view name);
    static void DisposeAssets();
    static void PrepareBankPrefab(Core::Callback<void()> onDone);

    // Alerts and dialogs.
    static void OpenAlert(Core::Callback<void()> callback, bool useQueue);
    static void OpenFatalErrorWindow(int errorCode, Core::Callback<void()> onOkClick, bool useQueue);
    static Core::Ref<InternetAlertWindow> OpenInternetAlertWindow(Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<BuyCancelAlertWindow> OpenBuyCancelAlertWindow(bool useQueue);
    static Core::Ref<IAPAlertWindow> OpenIAPAlertWindow(const std::string& place, Core::Callback<void()> callback,
                                                        bool useQueue);
    static Core::Ref<NoAdsWindow> OpenNoAdsWindow(EAdsPlace place, const std::string& logPlaceOverride, bool useQueue,
                                                  Core::Callback<void()> onClose);
    static Core::Ref<ConfirmWindow> OpenQuitWindow(Core::Callback<void()> cancelClick,
                                                   Core::Callback<void()> confirmClick, bool useQueue);
    static Core::Ref<AlertWindow> OpenSessionErrorWindow(Core::Callback<void()> okClick, bool useQueue);
    static Core::Ref<AlertWindow> OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                                            const std::string& okLabel, Core::Callback<void()> okClick,
                                                            bool useQueue);
    static Core::Ref<AlertWindow> OpenDiskFullAlert(Core::Callback<void()> okClick, const std::string& title,
                                                    const std::string& description, const std::string& okLabel,
                                                    bool useQueue);
    static Core::Ref<RestorePurchaseWindow> OpenRestorePurchaseWindow(Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<RestorePurchaseWindow> OpenPendingBattlePassDropsWindow(Core::Callback<void()> callback,
                                                                             bool useQueue);
    static Core::Ref<RestorePurchaseWindow> OpenAdminRewardWindow(const std::string& title, const std::string& text,
                                                                  Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<EmptyWindow> OpenEmptyWindow();
    static Core::Ref<BundlesDownloadWindow> OpenBundlesDownloadWindow(bool useQueue);
    /// A step of the start-popup chain: the rate-us window the rules left pending, if any.
    static void OpenRateUsWindowByType(Core::Callback<void()> onDone);

protected:
    void OnPrepareWindowForShow(Core::Ref<BaseWindow> window) override;
    void OnWindowClose(Core::Ref<BaseWindow> window) override;
    void OnCloseAllWindows() override;

private:
    static Core::Ref<BaseWindow> LoadMainUiWindowBase(std::string_view name);
    int _m3RoundInteractionLockCount = 0;
};

template <class T>
Core::Ref<T> GameWindowManager::LoadMainUiWindow(std::string_view name) {
    return Core::RefCast<T>(LoadMainUiWindowBase(name));
}

}  // namespace Quorlin::Game
