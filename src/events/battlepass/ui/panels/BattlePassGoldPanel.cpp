/*
 * Ties a pass and a button to the purchase of the gold pass. A click is checked for a connection
 * and a purchasing service before the pass opens its buy window, and the outcome comes back
 * through OnCompleted_PurchaseProcess, which calls OnBought on success. The pass reaching its
 * Complete state leads to OnPassEnded instead.
 */
#include "events/battlepass/ui/panels/BattlePassGoldPanel.h"

#include <string>

#include "base/Enum.h"

#include "events/battlepass/BattlePass.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

void BattlePassGoldPanel::AttachTo(Core::Ref<BattlePass> pass, Core::Ref<SimpleTextButton> button) {
    // Has to come before the members change, because Clear finds the old pass and button through
    // them.
    Clear();
    _controller = std::move(pass);
    _button = std::move(button);
    if (_controller) _controller->OnChangeState.Add(this, &BattlePassGoldPanel::OnBpChangeState);
    if (_button) _button->AddClickListener(this, &BattlePassGoldPanel::OnActivateClick);
}

void BattlePassGoldPanel::Clear() {
    if (_controller) _controller->OnChangeState.Remove(this, &BattlePassGoldPanel::OnBpChangeState);
    if (_button) _button->RemoveClickListener(this, &BattlePassGoldPanel::OnActivateClick);
}

void BattlePassGoldPanel::OnActivateClick(Core::Ref<BaseButton>) {
    // The connection is checked first, so an offline player gets the internet alert even when the
    // purchasing service is absent as well.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    if (!GamePurchasingService::Instance()) {
        GameWindowManager::OpenIAPAlertWindow("", {}, true);
        return;
    }
    if (_controller)
        _controller->OpenBattlePassBuyWindow(
            false, BattlePass::PurchaseCallback(this, &BattlePassGoldPanel::OnCompleted_PurchaseProcess),
            _controller->LevelFailTag());
}

void BattlePassGoldPanel::OnCompleted_PurchaseProcess(const PurchasingResult* result) {
    // No result means nothing to report: it is neither logged nor treated as bought.
    if (!result) return;
    if (!result->Succeeded()) {
        Core::Debug::Log("OnCompleted_PurchaseProcess failure: " + std::string(Core::EnumName(result->FailureReason)));
        return;
    }
    // An empty store id skips only the log line; the purchase still counts and OnBought still
    // runs.
    if (!result->ProductInfo.StoreId.empty())
        Core::Debug::Log("OnCompleted_PurchaseProcess storeId: " + result->ProductInfo.StoreId);
    OnBought();
}

void BattlePassGoldPanel::OnBpChangeState(BattlePass&, Save::BattlePassState state) {
    // Other state changes are ignored.
    if (state == Save::BattlePassState::Complete) OnPassEnded();
}

}  // namespace Quorlin::Game
