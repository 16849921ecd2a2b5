/*
 * Joins the port interfaces used by the network, advert, purchasing, player, battle-pass and
 * rate-us code to the real windows. Each adapter turns a port call into a call on the window
 * managers or the hud, and fills in what the port leaves out, such as the queue choice. The
 * adapters hold no data of their own. WireWindowPorts puts one adapter in each port slot and
 * ResetWindowPorts empties the same slots, so a port added to one must be added to the other. Code
 * that calls through a slot depends on the wiring having run first.
 */
#include "shell/windows/GameWindowPorts.h"

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassPorts.h"
#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/Drops.h"
#include "monetization/ads/policy/AdPolicyPorts.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "monetization/rateus/RateUsPorts.h"
#include "net/NetPorts.h"
#include "net/server/methods/ResponseGame.h"
#include "player/PlayerPorts.h"
#include "player/SyncManager.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/dialogs/BuyCancelAlertWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
namespace {

// These name the bare bool at the call sites. The openers take `useQueue` at different positions,
// so a plain true or false would be easy to misplace.
constexpr bool kQueued = true;
constexpr bool kNotQueued = false;

// Passes the server code's window requests on unchanged, including its own choice of whether to
// queue.
class ServerWindowsPort : public Core::Object, public IServerWindowPort {
public:
    void OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                   const std::string& buttonText, Core::Callback<void()> onButton,
                                   bool queued) override {
        GameWindowManager::OpenAppVersionErrorWindow(title, description, buttonText, std::move(onButton), queued);
    }
    void OpenSessionErrorWindow(Core::Callback<void()> onButton, bool queued) override {
        GameWindowManager::OpenSessionErrorWindow(std::move(onButton), queued);
    }
    // The labels come confirm first, but the callbacks come cancel first. Both callbacks have the
    // same type, so a swap would compile and make each button do the other's work.
    void OpenLibraryUpdateWindow(const std::string& title, const std::string& description,
                                 const std::string& confirmLabel, const std::string& cancelLabel,
                                 Core::Callback<void()> onCancel, Core::Callback<void()> onConfirm, bool queued,
                                 bool swapButtonColours) override {
        GameWindowManager::OpenLibraryUpdateWindow(title, description, confirmLabel, cancelLabel, std::move(onCancel),
                                                   std::move(onConfirm), queued, swapButtonColours);
    }
    void OpenInternetAlertWindow(Core::Callback<void()> onButton, bool queued) override {
        GameWindowManager::OpenInternetAlertWindow(std::move(onButton), queued);
    }
};

class NoAdsWindowPort : public Core::Object, public INoAdsWindowPort {
public:
    void OpenNoAdsWindow(EAdsPlace place, const std::optional<std::string>& logPlaceOverride,
                         Core::Callback<void()> onClosed) override {
        // A missing override travels as "" and OpenNoAdsWindow turns it back into nullopt. An
        // override that is present but empty therefore ends up the same as none.
        GameWindowManager::OpenNoAdsWindow(place, logPlaceOverride.value_or(""), kNotQueued, std::move(onClosed));
    }
};

class PurchaseAlertsPort : public Core::Object, public IPurchaseAlertPort {
public:
    void OpenInternetAlertWindow(bool queued, Core::Callback<void()> onClosed) override {
        // The port takes the queue flag first and the opener takes it last, so the two arguments
        // change places here.
        GameWindowManager::OpenInternetAlertWindow(std::move(onClosed), queued);
    }
    // Looks only for a cancel alert opened outside the queue. With no window manager the answer is
    // false.
    bool HasUnqueuedBuyCancelAlert() const override {
        auto manager = WindowManager::Instance();
        return manager && manager->IsUnqueuedWindowExists<BuyCancelAlertWindow>();
    }
    // Opened outside the queue, which is the kind of alert HasUnqueuedBuyCancelAlert looks for;
    // queueing it would break that pairing.
    void OpenBuyCancelAlertWindow() override { GameWindowManager::OpenBuyCancelAlertWindow(kNotQueued); }
};

class RestorePurchasePort : public Core::Object, public IRestorePurchasePort {
public:
    // The bank item is not used, as the opener takes its texts from WindowTexts. This window is
    // always queued.
    void OpenRestorePurchaseWindow(const Core::Shared<BankLibItem>& /*bank*/, Core::Callback<void()> onTake) override {
        GameWindowManager::OpenRestorePurchaseWindow(std::move(onTake), kQueued);
    }
    void ShowRestorePurchaseOverlay(const Drops& drops, const std::string& placeTag,
                                    Core::Callback<void()> onDone) override {
        // The purchasing service has credited the purchase already: the overlay only moves the
        // shown counters, or the player would get it twice.
        ShowRestoreOverlay(drops, placeTag, std::move(onDone), DropManagement::Fake);
    }
    // Static so that RateUsChainPort can share it without an adapter object. The two users differ
    // in `dropManagement`: the purchase path passes Fake, and the rate-us path takes the default,
    // All.
    static void ShowRestoreOverlay(const Drops& drops, const std::string& placeTag, Core::Callback<void()> onDone,
                                   DropManagement dropManagement = DropManagement::All) {
        auto hud = GameUIController::Instance();
        // With no hud there is no overlay whose end could run `onDone`, so it is run here to let
        // the waiting flow go on.
        if (!hud) {
            if (onDone) onDone();
            return;
        }
        RestorePurchaseParams params;
        params.drops = drops;
        params.PlaceTag = placeTag;
        params.dropManagement = dropManagement;
        hud->ShowRestorePurchaseOverlay(params, std::move(onDone));
    }
};

class VersionControlPort : public Core::Object, public IVersionControlWindowPort {
public:
    void OpenVersionControlWindow(const InitControlData* initControl, const Shared<Save::PlayerData>& local,
                                  const Shared<Save::PlayerData>& server, Callback<void(bool)> onChoice,
                                  Callback<void()> onClosed) override {
        // The port hands the server's save; its stamp is in the sync manager's kept record.
        std::int64_t stamp = 0;
        // The stamp stays 0 when there is no sync manager or it keeps no record. It is read
        // separately from `server`, so the kept record must belong to the same conflict as the
        // save passed in.
        if (auto sync = SyncManager::Instance())
            if (const auto& record = sync->VersionControlData()) stamp = record->lastSyncStamp;
        // Always queued, whatever called the port, since the interface offers no choice.
        GameWindowManager::OpenVersionControlWindow(initControl, local, server, stamp, std::move(onChoice),
                                                    std::move(onClosed), kQueued);
    }
};

class BankWindowPort : public Core::Object, public IBankWindowPort {
public:
    void OpenBankWindow(bool queued, const std::string& bankPlaceTag, const std::string& metaPlaceTag,
                        Callback<void()> onCannotOpen, bool fromRestartWindow) override {
        // The manager's callback receives a window, while the port's takes nothing, so the wrapper
        // drops that argument. The lambda holds a copy of `onCannotOpen` and may be called after
        // this method has returned.
        GameWindowManager::OpenBankWindow(
            queued, bankPlaceTag, metaPlaceTag,
            Callback<void(Core::Ref<BaseWindow>)>::Unowned([onCannotOpen](Core::Ref<BaseWindow>) {
                // The wrapper is never empty, even when `onCannotOpen` is, so the test has to be
                // made here and not by the manager.
                if (onCannotOpen) onCannotOpen();
            }),
            fromRestartWindow);
    }
};

class BattlePassWindowsPort : public Core::Object, public IBattlePassWindowsPort {
public:
    bool TryDisposeWindowAsset(std::string_view windowName) override {
        return GameWindowManager::TryDisposeWindowAsset(windowName);
    }
    void OpenInternetAlertWindow() override { GameWindowManager::OpenInternetAlertWindow({}, kNotQueued); }
    void OpenIAPAlertWindow(std::string_view place) override {
        // The opener wants a std::string, so the view is copied into one. The alert gets no
        // callback and skips the queue.
        GameWindowManager::OpenIAPAlertWindow(std::string(place), {}, kNotQueued);
    }
    // Returns the window as a plain Core::Object, so the port's interface does not have to name
    // the window class. The pass arrives as a reference and is wrapped in a Ref for the opener,
    // and the opening place is copied out of its view.
    Core::Ref<Core::Object> OpenBattlePassBuyWindow(BattlePass& pass, bool queued,
                                                    Core::Callback<void(const PurchasingResult*)> callback,
                                                    std::string_view openedFrom) override {
        return GameWindowManager::OpenBattlePassBuyWindow(Core::Ref<BattlePass>(&pass), queued, std::move(callback),
                                                          std::string(openedFrom));
    }
    void ShowRewardOverlay(const Drops& drops, std::int32_t dropManagement) override {
        // The interface carries `dropManagement` as a plain integer and the cast does not check
        // it, so callers must pass a value of DropManagement. With no hud nothing is shown, and
        // the caller is not told.
        if (auto hud = GameUIController::Instance())
            hud->ShowRewardOverlay(drops, {}, static_cast<DropManagement>(dropManagement), "", true, true, true);
    }
};

class RateUsChainPort : public Core::Object, public IRateUsRewardPort {
public:
    bool HasWindowsChain() override {
        auto manager = WindowManager::Instance();
        // A missing manager counts as having no chain.
        return manager && manager->HasWindowsChain();
    }
    void ShowRestorePurchaseOverlay(const Drops& reward, const std::string& placeTag,
                                    Core::Callback<void()> onDone) override {
        // Leaves `dropManagement` at its default, All, where the purchase overlay passes Fake.
        // Passing Fake here would make the overlay move only the shown counters.
        RestorePurchasePort::ShowRestoreOverlay(reward, placeTag, std::move(onDone));
    }
    // Wraps one step in a process and gives it to the window manager as a chain. The step is
    // handed a callback of its own and has to call it when finished, as OpenRateUsWindowByType
    // does with `onDone`.
    void BeginWindowChain(Core::Callback<void(Core::Callback<void()>)> step,
                          Core::Callback<void()> onChainEnd) override {
        auto manager = WindowManager::Instance();
        // Without a manager the step is skipped altogether and only `onChainEnd` runs, so the
        // caller still sees the chain end.
        if (!manager) {
            if (onChainEnd) onChainEnd();
            return;
        }
        auto chain = Core::MakeShared<Core::SerialProcess>();
        // The step is added before the manager gets the chain, so the process is not empty when it
        // begins.
        chain->AddAsyncAction(std::move(step));
        manager->BeginWindowChainProcess(chain, std::move(onChainEnd));
    }
};

}  // namespace

// Calling this again replaces each adapter with a new one, which loses nothing because they keep
// no state.
void WireWindowPorts() {
    NetPorts::ServerWindows = Core::MakeShared<ServerWindowsPort>();
    AdPolicyPorts::NoAdsWindow = Core::MakeShared<NoAdsWindowPort>();
    PurchasingPorts::Alerts = Core::MakeShared<PurchaseAlertsPort>();
    PurchasingPorts::RestorePurchase = Core::MakeShared<RestorePurchasePort>();
    PlayerPorts::VersionControlWindow = Core::MakeShared<VersionControlPort>();
    PlayerPorts::BankWindow = Core::MakeShared<BankWindowPort>();
    BattlePassPorts::Windows = Core::MakeShared<BattlePassWindowsPort>();
    RateUsPorts::Reward = Core::MakeShared<RateUsChainPort>();
}

// Gives up the slots' hold on the adapters. After this the slots are empty until WireWindowPorts
// runs again, so it belongs after the last use of the ports.
void ResetWindowPorts() {
    NetPorts::ServerWindows.Reset();
    AdPolicyPorts::NoAdsWindow.Reset();
    PurchasingPorts::Alerts.Reset();
    PurchasingPorts::RestorePurchase.Reset();
    PlayerPorts::VersionControlWindow.Reset();
    PlayerPorts::BankWindow.Reset();
    BattlePassPorts::Windows.Reset();
    RateUsPorts::Reward.Reset();
}

}  // namespace Quorlin::Game
