/*
 * Sells the gold pass through the purchasing service and reports the outcome to whoever opened the
 * purchase. BuyBattlePass stores the callback and subscribes to the service's completion event,
 * and OnCompleted_PurchaseProcess waits there for the result that belongs to this pass. The
 * callback receives null when the purchase could not start, and otherwise the service's result, be
 * it a success or a failure.
 */
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassPorts.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"

namespace Quorlin::Game {

namespace {
constexpr std::string_view kIapAlertPlace = "BattlePassWindow";
constexpr std::string_view kDropChangedType = "bank_buy";

Core::Ref<PurchasingService> Purchasing() { return Core::Ref<PurchasingService>(GamePurchasingService::Instance()); }
}  // namespace

void BattlePass::BuyBattlePass(std::string_view openedFrom, PurchaseCallback callback) {
    _openedFrom = std::string(openedFrom);
    auto service = Purchasing();
    const bool initialized = service && service->IsInitialized();
    auto bank = BankLibItem();
    if (Core::InternetChecker::IsConnectionAvailable() && initialized && bank) {
        QZ_LOG_FORMAT("OnBankItemBuyClick, StoreIdentifier={0}, BankLibItemId={1}", bank->StoreIdentifier(), bank->id);
        Core::Shared<BillingProduct> product =
            GameBillingProduct::Builder().WithBankLibItem(*bank).SetType(EProductType::Consumable);
        // Stored before the purchase starts, so the answer finds it whenever it comes.
        _purchaseCallback = std::move(callback);
        // Removing first keeps one subscription when an earlier attempt has had no answer yet; two
        // would handle the same result twice.
        service->OnCompleted_PurchaseProcess.Remove(this, &BattlePass::OnCompleted_PurchaseProcess);
        service->OnCompleted_PurchaseProcess.Add(this, &BattlePass::OnCompleted_PurchaseProcess);
        service->InitiatePurchase(product);
        return;
    }
    if (auto windows = BattlePassPorts::Windows) {
        // With the service ready, what is lacking is the connection or the bank record, and both
        // lead to the internet alert.
        if (initialized)
            windows->OpenInternetAlertWindow();
        else
            windows->OpenIAPAlertWindow(kIapAlertPlace);
    }
    callback(nullptr);
}

void BattlePass::OnCompleted_PurchaseProcess(const PurchasingResult& result) {
    auto bank = BankLibItem();
    const auto& info = result.ProductInfo;
    // The service reports every product's outcome: another shop's purchase, a restore, or a
    // success that names no product is not the gold pass.
    const bool ours = bank && PurchaseFlow::Matches(result, bank->StoreIdentifier());
    // Results for other products leave the subscription and the callback in place, so the pass
    // still hears its own.
    if (result.IsRestoredProcessCompleted || !ours) return;
    if (auto service = Purchasing())
        service->OnCompleted_PurchaseProcess.Remove(this, &BattlePass::OnCompleted_PurchaseProcess);
    if (result.Succeeded()) {
        // The pass is bought before the billing is completed: that one save confirms the store's
        // transaction, so a stop in between can neither lose the pass nor sell it twice.
        OnBought();
        if (IsPurchasedEffectsEnabled()) ChangeLivesMaxCount();
        if (auto player = Player::Instance()) player->NotifyCompleteBilling(bank, info);
        // A purchase tagged as session start is logged under the event-start tag if the main
        // window has not been shown yet. The drop event below keeps the original tag.
        const bool neverShown = _data && !_data->ShowedMainWindow;
        const std::string place =
            _openedFrom == SessionStartTag() && neverShown ? std::string(EventStartTag()) : _openedFrom;
        GameAnalyticsController::LogBankEvent(place, info, bank.Get(), "");
        GameAnalyticsController::LogEvent(DropChangedMetaData(_openedFrom, kDropChangedType,
                                                              static_cast<std::int16_t>(bank->type),
                                                              EBroadcastChannel::Default, DropDataList(), bank->id));
    }
    // Moved out and cleared before the call, so a callback that starts another purchase does not
    // lose the new callback it stores.
    auto callback = std::move(_purchaseCallback);
    _purchaseCallback.Reset();
    callback(&result);
}

}  // namespace Quorlin::Game
