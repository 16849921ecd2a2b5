#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/rewards/Drops.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/LevelData.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {

void GamePurchasingService::TryGivePendingPurchase(Core::Callback<void()> onDone) {
    auto pending = PendingPayment();
    auto player = Player::Instance();
    if (!pending || !player || _purchaseRunning || !Core::InternetChecker::IsConnectionAvailable()) {
        onDone();
        return;
    }
    if (!pending->IsPaid()) {
        // Never paid (cancelled, failed, or the game stopped on the payment sheet): nothing to give.
        player->ClearPendingPayment(pending->bankId);
        onDone();
        return;
    }
    Core::Debug::Log("TryGivePendingPurchase");
    auto library = BankLibrary::Instance();
    auto bank = library ? library->GetItem(pending->bankId) : Core::Shared<BankLibItem>();
    if (!bank) {
        // Nothing to grant it with; the store keeps the transaction, and a library that sells the
        // product again rebuilds the payment from its record when the store delivers it.
        Core::Debug::LogError("TryGivePendingPurchase: bankItem is null");
        onDone();
        return;
    }
    if (bank->drop.empty() && bank->type != BankType::BattlePass)
        Core::Debug::LogWarning("TryGivePendingPurchase: smth wrong with bankItem drop id: " +
                                std::to_string(bank->id));
    if (!PurchasingPorts::RestorePurchase) {
        GrantPendingPurchase(bank, onDone);
        return;
    }
    PurchasingPorts::RestorePurchase->OpenRestorePurchaseWindow(
        bank, Core::Callback<void()>(this, [this, bank, onDone] { GrantPendingPurchase(bank, onDone); }));
}

void GamePurchasingService::GrantPendingPurchase(const Core::Shared<BankLibItem>& bank, Core::Callback<void()> onDone) {
    auto pending = PendingPayment();
    auto player = Player::Instance();
    // The window may have waited: grant only what is still paid and ungranted.
    if (!player || !pending || !pending->IsPaid() || pending->bankId != bank->id) {
        onDone();
        return;
    }
    OnPendingPurchaseGranting.Raise(bank);
    // An offer's item is recorded by its offer, which also says what it pays (a money box pays
    // what it holds, a part of a set comes without the set's decor).
    auto offers = player->SpecialOffers();
    const Drops drops(offers ? offers->AutoBuyBankItemForPendingPurchase(bank) : bank->drop);
    const auto info = pending->productInfo;
    if (auto drop = player->Drop()) {
        // Won skins are put on, as the restore-purchase reward does.
        if (PurchasingPorts::RestorePurchase)
            drop->ApplyRealDrops(drops, true, true);
        else
            drop->ApplyInstantDrop(drops);
    }
    player->NotifyCompleteBilling(bank, info);
    GameAnalyticsController::LogBankEvent(PendingPurchasePlace, info, bank.Get(), "");
    GameAnalyticsController::LogEvent(
        BankBuyLevelData(PendingPurchasePlace, static_cast<std::uint32_t>(bank->id), EBroadcastChannel::Default));
    if (!PurchasingPorts::RestorePurchase) {
        onDone();
        return;
    }
    PurchasingPorts::RestorePurchase->ShowRestorePurchaseOverlay(drops, PendingPurchasePlace, onDone);
}

}  // namespace Quorlin::Game
