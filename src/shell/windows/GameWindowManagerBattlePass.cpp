// The openers of the battle-pass windows.
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/buy/BattlePassBuyWindow.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/Debug.h"
#include "meta/windows/quest/QuestWindow.h"
#include "monetization/purchasing/PurchasingService.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

// Opens the battle pass's main window and its buy window. Both take their prefab from the pass's
// own bundle through LoadBattlePassWindowAsset, pick the window component off the loaded node,
// fill it with Load and only then hand it to OpenLoaded. They part on refusal: the main window
// runs onClose on every path that opens nothing, while the buy window returns an empty reference
// and leaves onPurchaseComplete uncalled.
Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassWindow(const Core::Ref<BattlePass>& pass,
                                                              const std::string& placeTag,
                                                              const std::string& openedFromTag,
                                                              Core::Callback<void()> onClose, bool useQueue) {
    // The window stands on the quest window's place in the chain: over it, it would hide the quests.
    if (auto manager = WindowManager::Instance(); manager && Core::RefCast<QuestWindow>(manager->ActiveWindow())) {
        Core::Debug::LogError("Opening BP window while having QuestWindow/StartLevelWindow opened");
        if (onClose) onClose();
        return {};
    }
    // A null pass gives an empty node, so it ends in the same branch below as a prefab that did
    // not load.
    auto node = pass ? LoadBattlePassWindowAsset(pass->WindowName(), BattlePass::WindowPrefabName,
                                                 pass->UiBundleFactory(), {}, true)
                     : Core::Ref<Stage::Node>();
    auto window = node ? node->GetComponent<BattlePassWindow>() : Core::Ref<BattlePassWindow>();
    if (!window) {
        Core::Debug::LogWarning("BattlePassWindow is not available");
        if (onClose) onClose();
        return {};
    }
    // onClose is moved away here, so every branch that runs it itself must stay above this line.
    window->Load(placeTag, pass, std::move(onClose), openedFromTag);
    auto opened = OpenLoaded(window, useQueue);
    // The pass cannot be null here: without one there is no node, hence no window, and the method
    // has already returned.
    pass->SetShowedMainWindowOnStartIsTrue();
    return opened;
}

Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassBuyWindow(
    const Core::Ref<BattlePass>& pass, bool useQueue, Core::Callback<void(const PurchasingResult*)> onPurchaseComplete,
    const std::string& openedFromTag) {
    // Checked before anything is loaded: with no working shop the player gets the internet alert,
    // queued as this window would have been.
    auto service = PurchasingService::Instance();
    if (!service || !service->IsInitialized()) {
        Core::Debug::LogWarning("PurchasingService not initialized");
        OpenInternetAlertWindow({}, useQueue);
        return {};
    }
    if (!pass) return {};
    auto node = LoadBattlePassWindowAsset(pass->BuyWindowName(), BattlePass::BuyWindowPrefabName,
                                          pass->UiBundleFactory(), {}, false);
    auto window = node ? node->GetComponent<BattlePassBuyWindow>() : Core::Ref<BattlePassBuyWindow>();
    if (!window) {
        Core::Debug::LogWarning("GameWindowManager: the pass's bundle has no BattlePassBuyWindow");
        return {};
    }
    // Shown or waiting already: loading it again would take the callback of the opener that waits.
    auto manager = WindowManager::Instance();
    // The second opener gets the window that is already known, and its own onPurchaseComplete is
    // dropped.
    if (manager && manager->IsKnown(window.Get())) return Core::Ref<BaseWindow>(window);
    window->Load(pass, openedFromTag, std::move(onPurchaseComplete));
    return OpenLoaded(Core::Ref<BaseWindow>(window), useQueue);
}

}  // namespace Quorlin::Game
