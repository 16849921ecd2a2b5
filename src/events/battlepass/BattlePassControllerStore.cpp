/*
 * Listens to the purchasing service and offers a purchase left pending to the current passes, each
 * of which checks whether it is its own.
 */
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GamePurchasingService.h"

namespace Quorlin::Game {

void BattlePassController::AttachPurchasing() {
    // Detaching first keeps a single registration. Without a service _purchasing stays empty, and
    // Act tries again.
    DetachPurchasing();
    auto service = GamePurchasingService::Instance();
    if (!service) return;
    service->OnPendingPurchaseGranting.Add(this, &BattlePassController::OnPendingPurchaseGranting);
    _purchasing = service;
}

void BattlePassController::DetachPurchasing() {
    if (auto service = _purchasing.Lock())
        service->OnPendingPurchaseGranting.Remove(this, &BattlePassController::OnPendingPurchaseGranting);
    _purchasing.Reset();
}

void BattlePassController::OnPendingPurchaseGranting(const Shared<BankLibItem>& bank) {
    if (!bank) return;
    // Copies are walked, so a pass that loses its slot meanwhile stays alive.
    for (auto pass : {_regular, _short})
        if (pass) pass->AutoBuyBankItemForPendingPurchase(*bank);
}

}  // namespace Quorlin::Game
