#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowsPorts.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class AlertWindow;
class BankLibItem;
class BaseWindow;
class BoostBuyForAdsWindow;
class BoostBuyWindow;
class BoostLibItem;
class BuyTurnsWindow;
class BundlesDownloadWindow;
class BuyCancelAlertWindow;
class ConfirmWindow;
class EmptyWindow;
class IAPAlertWindow;
class IAssetFactory;
class InternetAlertWindow;
class LastLevelWindow;
class LivesBuyWindow;
class LivesUnlimitedWindow;
class LevelEndWindow;
class LevelSettingsWindow;
class NewBoostWindow;
class NoAdsWindow;
class QuestWindow;
class RestorePurchaseWindow;
class VersionAlertWindow;
class VersionControlWindow;
class IRateUsWindowsPort;
class MainSettingsWindow;
class AdvancedSettingsWindow;
class LanguageSettingsWindow;
class AvatarNicknameWindow;
class DeleteAccountWindow;
class EnableNotificationsWindow;
class PrivacyPolicyWindow;
class SocialLoginWindow;
class SocialLoginErrorWindow;
class SocialLoginRewardWindow;
class MailWindow;
class BattlePass;
struct PurchasingResult;
enum class MysteryCaseWindowState : std::int32_t;
enum class ESocialService : std::int32_t;
enum class NotesType;
enum class BankType;
struct InitControlData;
enum class EAdsPlace;
class Drops;
namespace Save {
class PlayerData;
}

/// What the window manager needs of the level screen: every window shown over a level holds one
/// of the round's interaction locks. The app answers it with Match3Screen.
class ILevelWindowLockPort {
public:
    virtual ~ILevelWindowLockPort() = default;
    virtual bool LevelScreenExists() = 0;
    virtual void AddM3RoundInteractionsLock() = 0;
    virtual void RemoveM3RoundInteractionsLock() = 0;
};

/// The game's window manager: a process-wide cache of window objects made from templates named
/// like their window class, one static opener per window (how every feature asks for a window),
/// and the level lock each window holds while it is shown over a level. Openers are split over
/// source files by topic; later features add theirs.
class GameWindowManager : public WindowManager, public IWindowOpenersPort {
public:
    static Core::Ref<GameWindowManager> Instance();
    /// The level screen's locks; empty while there is no level screen.
    static inline Core::Shared<ILevelWindowLockPort> LevelLocks;
    /// The rate-us windows; empty until they exist.
    static inline Core::Shared<IRateUsWindowsPort> RateUsWindows;
    /// The factory window templates come from; the main UI bundle's unless one is set (tests).
    static Core::Shared<IAssetFactory> MainUiFactory();
    static void SetMainUiFactory(Core::Shared<IAssetFactory> factory);
    /// Level locks held by windows of this manager.
    int M3RoundInteractionLockCount() const { return _m3RoundInteractionLockCount; }
    GameWindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingWindowsLayer);
    ~GameWindowManager() override;

    void Dispose() override;

    // Templates and the cache.
    static Core::Ref<Stage::Node> LoadWindowAsset(std::string_view name, const Core::Shared<IAssetFactory>& factory,
                                                  Core::Ref<Stage::Node> parent, bool nullResultAllowed);
    template <class T>
    static Core::Ref<T> LoadMainUiWindow(std::string_view name);
    /// A window template from the asset factory of the special offer of that bank type; none while
    /// the offer, its bundle or the template is missing.
    static Core::Ref<Stage::Node> LoadSpecialOfferWindow(std::string_view name, BankType bankType);
    /// A battle pass's window: template `templateName`, kept and named under the pass's own `name`.
    static Core::Ref<Stage::Node> LoadBattlePassWindowAsset(std::string_view name, std::string_view templateName,
                                                            const Core::Shared<IAssetFactory>& factory,
                                                            Core::Ref<Stage::Node> parent, bool nullResultAllowed);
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
    static Core::Ref<ConfirmWindow> OpenSkipQuestWindow(Core::Callback<void()> cancelClick,
                                                        Core::Callback<void()> confirmClick, bool useQueue);
    static Core::Ref<ConfirmWindow> OpenLibraryUpdateWindow(const std::string& title, const std::string& description,
                                                            const std::string& okLabel, const std::string& cancelLabel,
                                                            Core::Callback<void()> cancelClick,
                                                            Core::Callback<void()> confirmClick, bool useQueue,
                                                            bool isSwap);
    static Core::Ref<ConfirmWindow> OpenDebugConfirmWindow(const std::string& message,
                                                           Core::Callback<void()> onConfirmed,
                                                           Core::Callback<void()> onCanceled, bool useQueue);
    static Core::Ref<AlertWindow> OpenWebSessionErrorWindow(Core::Callback<void()> okClick, bool useQueue);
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
    /// The quest window of the current chapter; `onClose` runs once when it closes.
    static Core::Ref<QuestWindow> OpenQuestWindow(Core::Callback<void()> onClose, bool useQueue);
    static Core::Ref<VersionAlertWindow> OpenVersionAlertWindow(const InitControlData* responseControl,
                                                                const Core::Shared<Save::PlayerData>& playerData,
                                                                bool useQueue, Core::Callback<void(bool)> callback);
    /// The save conflict: `callback(true)` keeps the local save, false takes the server's.
    static Core::Ref<VersionControlWindow> OpenVersionControlWindow(const InitControlData* responseControl,
                                                                    const Core::Shared<Save::PlayerData>& localData,
                                                                    const Core::Shared<Save::PlayerData>& serverData,
                                                                    std::int64_t serverSyncStamp,
                                                                    Core::Callback<void(bool)> callback,
                                                                    Core::Callback<void()> onClosed, bool useQueue);
    /// The bank's way in while it cannot open (offline or no purchasing): the internet alert,
    /// with `callBackIfNotOpen` when it has closed. True when the bank itself may open.
    static bool OpenBankWindowUnavailableAlert(bool useQueue, Core::Callback<void()> callBackIfNotOpen);

    // Level windows (GameWindowManagerLevel.cpp).
    /// The quit confirmation of the level being played: `onQuitDecisionDone(true)` quits.
    static Core::Ref<LevelEndWindow> OpenLevelQuitWindow(Core::Callback<void(bool)> onQuitDecisionDone, bool useQueue);
    static Core::Ref<BoostBuyWindow> OpenBoostBuyWindow(Core::Shared<BoostLibItem> boost,
                                                        Core::Ref<BaseWindow> startLevelWindow, bool useQueue,
                                                        Core::Callback<void()> callback,
                                                        const std::string& bankPlaceTag, bool fromRestartWindow);
    static Core::Ref<BoostBuyForAdsWindow> OpenBoostBuyForAdsWindow(Core::Shared<BoostLibItem> boost, bool useQueue,
                                                                    Core::Callback<void()> callback,
                                                                    const std::string& bankPlaceTag,
                                                                    bool fromRestartWindow);
    static Core::Ref<NewBoostWindow> OpenNewBoostWindow(const Drops& drops, Core::Callback<void()> onDone,
                                                        bool useQueue);
    static Core::Ref<LastLevelWindow> OpenLastLevelWindow(Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<LastLevelWindow> OpenChaptersEndAlert(Core::Callback<void()> callback, bool useQueue);
    /// "LevelSettingsWindow" on vertical screens, "LevelSettingsWindowHor" otherwise.
    static Core::Ref<LevelSettingsWindow> OpenLevelSettingsWindow(bool useQueue);
    /// Only online with purchasing ready; otherwise the internet alert and none.
    static Core::Ref<BuyTurnsWindow> OpenBuyTurnsWindow(Core::Shared<BankLibItem> bankItem, bool useQueue,
                                                        Core::Callback<void(const Drops&)> onBuy);
    /// The bank (for the level windows): only online with purchasing ready, else the internet
    /// alert, after which `callBackIfNotOpen` runs. Returns the bank window when it opened.
    static Core::Ref<BaseWindow> OpenBankWindow(bool useQueue, const std::string& bankPlaceTag,
                                                const std::string& metaPlaceTag,
                                                Core::Callback<void(Core::Ref<BaseWindow>)> callBackIfNotOpen,
                                                bool fromRestartWindow);

    // Lives windows (GameWindowManagerLives.cpp).
    /// The lives window; `callback` runs once it has closed.
    static Core::Ref<LivesBuyWindow> OpenLivesBuyWindow(Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<LivesUnlimitedWindow> OpenLivesUnlimitedWindow(bool useQueue);

    // Settings and account windows (GameWindowManagerSettings.cpp).
    static Core::Ref<MainSettingsWindow> OpenMainSettingsWindow(bool useQueue);
    static Core::Ref<AdvancedSettingsWindow> OpenAdvancedSettingsWindow(bool useQueue);
    /// Online only; offline the internet alert and none.
    static Core::Ref<LanguageSettingsWindow> OpenLanguageSettingsWindow(bool useQueue);
    static Core::Ref<AvatarNicknameWindow> OpenAvatarNicknameWindow(Core::Callback<void()> onClose, bool useQueue);
    static Core::Ref<DeleteAccountWindow> OpenDeleteAccountWindow(bool useQueue);
    static Core::Ref<EnableNotificationsWindow> OpenEnableNotificationsWindow(NotesType notesType, bool useQueue,
                                                                              Core::Callback<void()> onClose);
    static Core::Ref<PrivacyPolicyWindow> OpenPrivacyPolicyWindow(bool closeByHiderClick,
                                                                  Core::Callback<void()> onClose,
                                                                  Core::Callback<void()> onAcceptBtn, bool useQueue);
    static Core::Ref<SocialLoginWindow> OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onDone,
                                                              bool useQueue);
    static Core::Ref<SocialLoginErrorWindow> OpenSocialLoginErrorWindow(Core::Callback<void()> callback, bool useQueue);
    static Core::Ref<SocialLoginRewardWindow> OpenSocialLoginRewardWindow(ESocialService service,
                                                                          bool showCurrencyPanel,
                                                                          Core::Callback<void()> callback,
                                                                          bool useQueue);

    // Offer windows (GameWindowManagerOffers.cpp). Each calls `onClose` once, when its window has
    // closed or at once when none opens.
    /// How the openers of the offer and tracking windows open what they made: `window` is none when
    /// its template, art bundle or offer is missing, and `load` fills it with the close callback and
    /// answers whether it may show. A window that is missing or does not load logs a warning and
    /// `onClose` runs at once; one already shown or waiting stays with the opener that opened it, and
    /// this opener goes on at once. Either way `onClose` runs once, and no exception leaves here.
    template <class T, class Load>
    static Core::Ref<T> OpenOrGoOn(std::string_view name, Core::Ref<T> window, bool useQueue,
                                   Core::Callback<void()> onClose, Load load) {
        return Core::RefCast<T>(
            OpenOrGoOnBase(name, Core::Ref<BaseWindow>(window), useQueue, std::move(onClose),
                           [&window, &load](Core::Callback<void()> done) { return load(*window, std::move(done)); }));
    }
    /// "MoneyBoxSpecialOfferWindow" from the money-box offer's art bundle.
    static Core::Ref<BaseWindow> OpenMoneyBoxWindow(bool useQueue, Core::Callback<void()> onClose);
    /// "AfkSpecialOfferWindow" from the comeback offer's art bundle.
    static Core::Ref<BaseWindow> OpenAfkSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue);
    /// "NpcSkinConversionSpecialOfferWindow" from the main UI bundle, for the offer of `bankType`
    /// (16 paid, 23 for an advert).
    static Core::Ref<BaseWindow> OpenNpcSkinConversionSpecialOfferWindow(int bankType, bool useQueue,
                                                                         Core::Callback<void()> onClose);

    // Battle-pass windows (GameWindowManagerBattlePass.cpp).
    /// The pass's window, kept under its WindowName; refused (with `onClose` run at once) while the
    /// quest window is current.
    static Core::Ref<BaseWindow> OpenBattlePassWindow(const Core::Ref<BattlePass>& pass, const std::string& placeTag,
                                                      const std::string& openedFromTag, Core::Callback<void()> onClose,
                                                      bool useQueue);
    /// The gold-pass purchase window, kept under the pass's BuyWindowName; without purchasing the
    /// internet alert and none.
    static Core::Ref<BaseWindow> OpenBattlePassBuyWindow(
        const Core::Ref<BattlePass>& pass, bool useQueue,
        Core::Callback<void(const PurchasingResult*)> onPurchaseComplete, const std::string& openedFromTag);

    // Mystery-case windows (GameWindowManagerMysteryCase.cpp), from the event's asset factory.
    static Core::Ref<BaseWindow> OpenMysteryCaseWindow(MysteryCaseWindowState state, bool useQueue,
                                                       Core::Callback<void()> onClose);
    static Core::Ref<BaseWindow> OpenMysteryCaseBadBoxWindow(Core::Callback<void(bool)> onClose, bool useQueue);
    static Core::Ref<BaseWindow> OpenMysteryCaseQuitWindow(bool isQuit, Core::Callback<void(bool)> onClose,
                                                           bool useQueue);

    // Wheel-of-fortune windows (GameWindowManagerWheel.cpp), from the event's asset factory.
    static Core::Ref<BaseWindow> OpenWheelOfFortuneWindow(Core::Callback<void()> onClose, bool useQueue);
    static Core::Ref<BaseWindow> OpenWheelOfFortuneFaillWindow(Core::Callback<void(bool)> onClose, bool useQueue);

    // Mail (GameWindowManagerMail.cpp).
    static Core::Ref<MailWindow> OpenMailWindow(Core::Callback<void()> onClose, bool useQueue);

    // The kit windows' way to the openers.
    void ShowInternetAlert(Core::Callback<void()> callback, bool useQueue) override;
    void DisableHudInput() override;
    /// A step of the start-popup chain: the reward of a rating still owed, then the rate-us window the
    /// rules left pending, if any.
    static void OpenRateUsWindowByType(Core::Callback<void()> onDone);

protected:
    /// The rate-us step once no reward of an earlier rating is owed.
    static void OpenRateUsWindowAfterReward(Core::Callback<void()> onDone);
    void OnPrepareWindowForShow(Core::Ref<BaseWindow> window) override;
    void OnWindowClose(Core::Ref<BaseWindow> window) override;
    void OnCloseAllWindows() override;

private:
    using WindowAssets = std::map<std::string, Core::Ref<Stage::Node>, std::less<>>;
    /// Window objects by template name, for the whole process: a closed window is kept and reused.
    static WindowAssets _windowsAssets;

    static Core::Ref<Stage::Node> LoadWindowAsset(std::string_view name, std::string_view templateName,
                                                  const Core::Shared<IAssetFactory>& factory,
                                                  Core::Ref<Stage::Node> parent, bool nullResultAllowed);
    static Core::Ref<BaseWindow> LoadMainUiWindowBase(std::string_view name);
    static Core::Ref<BaseWindow> OpenLoaded(Core::Ref<BaseWindow> window, bool useQueue);
    static Core::Ref<BaseWindow> OpenOrGoOnBase(std::string_view name, Core::Ref<BaseWindow> window, bool useQueue,
                                                Core::Callback<void()> onClose,
                                                const std::function<bool(Core::Callback<void()>)>& load);
    void ReleaseAllLevelLocks();

    int _m3RoundInteractionLockCount = 0;
    std::vector<Core::Ref<BaseWindow>> _lockingWindows;  // windows that took a level lock
};

template <class T>
Core::Ref<T> GameWindowManager::LoadMainUiWindow(std::string_view name) {
    return Core::RefCast<T>(LoadMainUiWindowBase(name));
}

}  // namespace Quorlin::Game
