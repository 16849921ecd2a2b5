// The openers of the battle-pass windows.
#include "events/battlepass/BattlePass.h"
#include "framework/Debug.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassWindow(const Core::Ref<BattlePass>& /*pass*/,
                                                              const std::string& /*placeTag*/,
                                                              const std::string& /*openedFromTag*/,
                                                              Core::Callback<void()> onClose, bool /*useQueue*/) {
    // TODO(events): "BattlePassWindow" from the pass's UI bundle under its WindowName, Load, open.
    Core::Debug::LogWarning("BattlePassWindow is not available");
    if (onClose) onClose();
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenBattlePassBuyWindow(
    const Core::Ref<BattlePass>& /*pass*/, bool /*useQueue*/,
    Core::Callback<void(const PurchasingResult*)> /*onPurchaseComplete*/, const std::string& /*openedFromTag*/) {
    // TODO(events): "BattlePassBuyWindow" from the pass's UI bundle under its BuyWindowName, Load, open.
    Core::Debug::LogWarning("BattlePassBuyWindow is not available");
    return {};
}

}  // namespace Quorlin::Game
