// The openers of the meta windows: the save conflict and its confirmation, the content download,
// and the rate-us step of the start-popup chain.
#include "framework/platform/review/StoreReview.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "meta/windows/VersionControlWindow.h"
#include "meta/windows/quest/QuestWindow.h"
#include "monetization/rateus/RateUsController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/RateUsWindowsPort.h"
#include "ui/windows/BundlesDownloadWindow.h"
#include "ui/windows/dialogs/VersionAlertWindow.h"

namespace Quorlin::Game {
namespace {

// The kind from WindowToOpen that stands for the store's own review prompt. It is compared by
// exact text; other non-empty kinds go to the RateUsWindows port.
constexpr std::string_view kNativeRateUs = "native";
constexpr std::string_view kRateWindowType = "rate_window";
constexpr std::string_view kOpenWindowEvent = "OPEN_WINDOW_META";

// Writes two records: the controller's own event, which carries `action`, and a general
// open-window event. The second is the same for "skip" and "open", so only the first tells them
// apart.
void LogNativeRateUs(RateUsController& rateUs, std::string_view action) {
    rateUs.LogEvent(action, 0, "");
    // The item that suits now wins over the last one that did. With neither, the event goes out
    // with id 0.
    const auto& item = rateUs.SuitableItem() ? rateUs.SuitableItem() : rateUs.LastSuitableItem();
    GameAnalyticsController::LogEvent(
        OpenWindowMetaData(kRateWindowType, "", item ? item->id : 0, kOpenWindowEvent, EBroadcastChannel::Default));
}

}  // namespace

Core::Ref<VersionAlertWindow> GameWindowManager::OpenVersionAlertWindow(
    const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& playerData, bool useQueue,
    Core::Callback<void(bool)> callback) {
    auto window = LoadMainUiWindow<VersionAlertWindow>("VersionAlertWindow");
    if (!window) return {};
    window->Load(responseControl, playerData, std::move(callback));
    return Core::RefCast<VersionAlertWindow>(OpenLoaded(window, useQueue));
}

// Both callbacks move into Load, so with no window neither `callback` nor `onClosed` is run. The
// caller must treat an empty result as a choice that was not made.
Core::Ref<VersionControlWindow> GameWindowManager::OpenVersionControlWindow(
    const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& localData,
    const Core::Shared<Save::PlayerData>& serverData, std::int64_t serverSyncStamp, Core::Callback<void(bool)> callback,
    Core::Callback<void()> onClosed, bool useQueue) {
    auto window = LoadMainUiWindow<VersionControlWindow>("VersionControlWindow");
    if (!window) return {};
    window->Load(responseControl, localData, serverData, serverSyncStamp, std::move(callback), std::move(onClosed));
    return Core::RefCast<VersionControlWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<BundlesDownloadWindow> GameWindowManager::OpenBundlesDownloadWindow(bool useQueue) {
    auto window = LoadMainUiWindow<BundlesDownloadWindow>("BundlesDownloadWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<BundlesDownloadWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<QuestWindow> GameWindowManager::OpenQuestWindow(Core::Callback<void()> onClose, bool useQueue) {
    auto window = LoadMainUiWindow<QuestWindow>("QuestWindow");
    if (!window) return {};
    window->Load(std::move(onClose));
    return Core::RefCast<QuestWindow>(OpenLoaded(window, useQueue));
}

// First step of the rate-us part of the start chain. `onDone` must be run for the chain to go on,
// so it is passed down each path instead of being run here.
void GameWindowManager::OpenRateUsWindowByType(Core::Callback<void()> onDone) {
    auto player = Player::Instance();
    auto rateUs = player ? player->RateUs() : Core::Ref<RateUsController>();
    // A rating's reward still owed (the game was left before it was handed out) comes first.
    if (rateUs && rateUs->NeedShowReward()) {
        // The lambda keeps its own copy of `onDone`, as the reward may finish after this method
        // has returned.
        rateUs->GiveReward(Core::Callback<void()>(rateUs.Get(), [onDone] { OpenRateUsWindowAfterReward(onDone); }));
        return;
    }
    OpenRateUsWindowAfterReward(std::move(onDone));
}

// Looks up the player and the controller again, because it may run later, from the reward's
// callback. It either runs `onDone` itself or leaves that to the window that was opened.
void GameWindowManager::OpenRateUsWindowAfterReward(Core::Callback<void()> onDone) {
    auto player = Player::Instance();
    auto rateUs = player ? player->RateUs() : Core::Ref<RateUsController>();
    const std::string kind = rateUs ? rateUs->WindowToOpen() : std::string();
    // A missing controller also gives an empty kind, so below this check `rateUs` is known to be
    // set and is used without a test.
    if (kind.empty()) {
        if (onDone) onDone();
        return;
    }
    if (kind == kNativeRateUs) {
        // At the limit the store is not asked and OnRateClick is not called, but the step still
        // ends in the same way as after a request.
        if (rateUs->IsNativeShowsLimitReached()) {
            LogNativeRateUs(*rateUs, "skip");
        } else {
            Core::StoreReview::RequestReview();
            LogNativeRateUs(*rateUs, "open");
            rateUs->OnRateClick(0, true);
        }
        // The chain goes on at once, without waiting for the store's prompt to be answered.
        if (onDone) onDone();
        rateUs->OnRateUsWindowOpened();
        return;
    }
    // The rate-us windows hand `onDone` on when they are done; a kind with no window ends the step.
    const bool opened = RateUsWindows && RateUsWindows->OpenRateUsWindow(kind, onDone);
    if (opened) {
        // Set only when the port reports an open window; the native prompt leaves this flag alone.
        if (auto hud = GameUIController::Instance()) hud->ShowedSpecialWindowInMainScreen = true;
    } else if (onDone) {
        // Reached both when no port is set and when the port turns the kind down. The port was
        // given a copy of `onDone`, so it can still be called here.
        onDone();
    }
    rateUs->OnRateUsWindowOpened();
}

}  // namespace Quorlin::Game
