// The openers of the windows around a level: the quit confirmation, the boost shops, the
// last-level notice, the level settings, the turns offer and the bank's way in from a level.
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/screen/ScreenUtil.h"
#include "level/windows/BoostBuyForAdsWindow.h"
#include "level/windows/BoostBuyWindow.h"
#include "level/windows/BuyTurnsWindow.h"
#include "level/windows/LastLevelWindow.h"
#include "level/windows/LevelEndWindow.h"
#include "level/windows/LevelSettingsWindow.h"
#include "level/windows/NewBoostWindow.h"
#include "monetization/purchasing/PurchasingService.h"
#include "offers/ui/bank/BankWindow.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WhenClosed.h"
#include "shell/windows/WindowTexts.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
// Opens the windows around a level along one path: load the prefab by name, return an empty
// reference if it is missing, fill the window with Load, then pass it to OpenLoaded. Callbacks are
// moved into the window by Load, so an opener that fails before that drops them uncalled; the bank
// is the exception and reports its failure through a callback. The turns offer and the bank also
// check that they are available before they load their window.
Core::Ref<LevelEndWindow> GameWindowManager::OpenLevelQuitWindow(Core::Callback<void(bool)> onQuitDecisionDone,
                                                                 bool useQueue) {
    auto window = LoadMainUiWindow<LevelEndWindow>("LevelEndWindow");
    if (!window) return {};
    window->Load(std::move(onQuitDecisionDone));
    return Core::RefCast<LevelEndWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<BoostBuyWindow> GameWindowManager::OpenBoostBuyWindow(Core::Shared<BoostLibItem> boost,
                                                                Core::Ref<BaseWindow> startLevelWindow, bool useQueue,
                                                                Core::Callback<void()> callback,
                                                                const std::string& bankPlaceTag,
                                                                bool fromRestartWindow) {
    auto window = LoadMainUiWindow<BoostBuyWindow>("BoostBuyWindow");
    if (!window) return {};
    // The start-level window is passed on to the shop, which the advert shop below does without.
    window->Load(std::move(boost), std::move(startLevelWindow), std::move(callback), bankPlaceTag, fromRestartWindow);
    return Core::RefCast<BoostBuyWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<BoostBuyForAdsWindow> GameWindowManager::OpenBoostBuyForAdsWindow(Core::Shared<BoostLibItem> boost,
                                                                            bool useQueue,
                                                                            Core::Callback<void()> callback,
                                                                            const std::string& bankPlaceTag,
                                                                            bool fromRestartWindow) {
    auto window = LoadMainUiWindow<BoostBuyForAdsWindow>("BoostBuyForAdsWindow");
    if (!window) return {};
    // Load has to come before the Market check, since it is what gives the window its boost. If
    // the check then fails, the callback has already been moved into a window that is not opened,
    // and this method does not run it.
    window->Load(std::move(boost), std::move(callback), bankPlaceTag, fromRestartWindow);
    // No advert offer follows the boost's pack: there is nothing to open.
    if (!window->Market()) return {};
    return Core::RefCast<BoostBuyForAdsWindow>(OpenLoaded(window, useQueue));
}

// An empty result means the prefab did not load; onDone has not been run then, so a caller that
// waits for it must check the result.
Core::Ref<NewBoostWindow> GameWindowManager::OpenNewBoostWindow(const Drops& drops, Core::Callback<void()> onDone,
                                                                bool useQueue) {
    auto window = LoadMainUiWindow<NewBoostWindow>("NewBoostWindow");
    if (!window) return {};
    window->Load(drops, std::move(onDone));
    return Core::RefCast<NewBoostWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<LastLevelWindow> GameWindowManager::OpenLastLevelWindow(Core::Callback<void()> callback, bool useQueue) {
    auto window = LoadMainUiWindow<LastLevelWindow>("LastLevelWindow");
    if (!window) return {};
    const auto& texts = WindowTexts().lastLevel;
    window->Load(texts.title, texts.subtitle, texts.okBtn, texts.okNoTransitionBtn, std::move(callback));
    return Core::RefCast<LastLevelWindow>(OpenLoaded(window, useQueue));
}

// Reuses the last-level window with other words: the title and description come from chaptersEnd,
// both button labels from lastLevel. Changing those labels in the texts therefore changes both
// notices.
Core::Ref<LastLevelWindow> GameWindowManager::OpenChaptersEndAlert(Core::Callback<void()> callback, bool useQueue) {
    auto window = LoadMainUiWindow<LastLevelWindow>("LastLevelWindow");
    if (!window) return {};
    const auto& texts = WindowTexts();
    window->Load(texts.chaptersEnd.title, texts.chaptersEnd.description, texts.lastLevel.okBtn,
                 texts.lastLevel.okNoTransitionBtn, std::move(callback));
    return Core::RefCast<LastLevelWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<LevelSettingsWindow> GameWindowManager::OpenLevelSettingsWindow(bool useQueue) {
    // The prefab is chosen by the screen's orientation at the moment of opening: vertical takes
    // TemplateVertical, anything else TemplateHorizontal. Both must carry a LevelSettingsWindow,
    // or nothing opens.
    auto window =
        LoadMainUiWindow<LevelSettingsWindow>(Core::ScreenUtil::IsVertical() ? LevelSettingsWindow::TemplateVertical
                                                                             : LevelSettingsWindow::TemplateHorizontal);
    if (!window) return {};
    window->Load({});
    return Core::RefCast<LevelSettingsWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<BuyTurnsWindow> GameWindowManager::OpenBuyTurnsWindow(Core::Shared<BankLibItem> bankItem, bool useQueue,
                                                                Core::Callback<void(const Drops&)> onBuy) {
    // Read once and kept, so the refusal and the logged reason agree. Offline, the log says
    // "Internet not available" and the purchasing service is not even asked; online with the
    // service not ready, it says "PurchasingService not initialized". Both cases show the same
    // internet alert.
    const bool online = Core::InternetChecker::IsConnectionAvailable();
    if (!online || !PurchasingService::IsReady()) {
        Core::Debug::LogWarning(online ? "PurchasingService not initialized" : "Internet not available");
        OpenInternetAlertWindow({}, useQueue);
        // The caller learns of the refusal from the empty result alone: onBuy is not run, and the
        // alert gets no callback.
        return {};
    }
    auto window = LoadMainUiWindow<BuyTurnsWindow>("BuyTurnsWindow");
    if (!window) return {};
    window->Load(std::move(bankItem), std::move(onBuy));
    return Core::RefCast<BuyTurnsWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<BaseWindow> GameWindowManager::OpenBankWindow(bool useQueue, const std::string& bankPlaceTag,
                                                        const std::string& metaPlaceTag,
                                                        Core::Callback<void(Core::Ref<BaseWindow>)> callBackIfNotOpen,
                                                        bool fromRestartWindow) {
    // Tells the caller that no bank was opened, by passing an empty window. It captures a copy of
    // the callback, because two paths below need it, and it accepts a caller that gave none.
    const auto notOpened = [callBackIfNotOpen] {
        if (callBackIfNotOpen) callBackIfNotOpen({});
    };
    // True means the bank may open. On false the method leaves without running notOpened itself,
    // since the alert has been handed it.
    if (!OpenBankWindowUnavailableAlert(useQueue, Core::Callback<void()>::Unowned(notOpened))) return {};
    auto window = LoadMainUiWindow<BankWindow>("BankWindow");
    if (!window) {
        // The alert has let the bank through by now, so a missing prefab must be reported from
        // here, or the caller would hear nothing.
        notOpened();
        return {};
    }
    window->Load(bankPlaceTag, metaPlaceTag, fromRestartWindow);
    // Once the window is loaded, callBackIfNotOpen is no longer used; the caller gets the bank as
    // the return value, already of the base type and so without a cast.
    return OpenLoaded(window, useQueue);
}

}  // namespace Quorlin::Game
