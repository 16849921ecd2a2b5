// The openers of the battle-pass windows.
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/Debug.h"
#include "meta/windows/quest/QuestWindow.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassWindow(const Core::Ref<BattlePass>& pass,
                                                              const std::string& placeTag,
                                                              const std::string& openedFromTag,
                                                              Core::Callback<void()> onClose, bool useQueue) {
    // The window stands on the quest window's place in the chain: over it, it would hide the quests.
    if (auto manager = WindowManager::Instance(); manager && Core::RefCast<QuestWindow>(manager->ActiveWindow())) {
        Core::Debug::LogError("BattlePassWindow: the quest window is shown");
        if (onClose) onClose();
        return {};
    }
    auto node = pass ? LoadBattlePassWindowAsset(pass->WindowName(), BattlePass::WindowPrefabName,
                                                 pass->UiBundleFactory(), {}, true)
                     : Core::Ref<Stage::Node>();
    auto window = node ? node->GetComponent<BattlePassWindow>() : Core::Ref<BattlePassWindow>();
    if (!window) {
        Core::Debug::LogWarning("BattlePassWindow is not available");
        if (onClose) onClose();
        return {};
    }
    window->Load(placeTag, pass, std::move(onClose), openedFromTag);
    auto opened = OpenLoaded(window, useQueue);
    pass->SetShowedMainWindowOnStartIsTrue();
    return opened;
}

Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassBuyWindow(
    const Core::Ref<BattlePass>& /*pass*/, bool /*useQueue*/,
    Core::Callback<void(const PurchasingResult*)> /*onPurchaseComplete*/, const std::string& /*openedFromTag*/) {
    // TODO(events): "BattlePassBuyWindow" from the pass's UI bundle under its BuyWindowName, Load, open.
    Core::Debug::LogWarning("BattlePassBuyWindow is not available");
    return {};
}

}  // namespace Quorlin::Game
