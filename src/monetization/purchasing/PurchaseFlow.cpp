/*
 * Carries one store purchase at a time from the buy click to its grant or failure. BuyProduct
 * fills _current and asks the service, whose result comes back through OnCompleted_PurchaseProcess
 * and ends in Succeed or Fail. Release moves a waiting purchase from _current to _released, where
 * SettleReleased finishes it without the owner. Both lists share one subscription, which lasts
 * while the flow is attached or _released still holds a purchase.
 */
#include "monetization/purchasing/PurchaseFlow.h"

#include <array>
#include <string_view>
#include <utility>

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/PurchasingPorts.h"
#include "monetization/purchasing/PurchasingService.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"

namespace Quorlin::Game {
namespace {

constexpr std::array<std::string_view, 3> LevelMetaPlaceTags = {"bank_start_level", "bank_inside_level",
                                                                "bank_fail_level"};
constexpr const char* BankBuyType = "bank_buy";

}  // namespace

Core::Shared<PurchaseFlow> PurchaseFlow::Create() { return Core::MakeShared<PurchaseFlow>(); }

bool PurchaseFlow::IsLevelMetaPlaceTag(const std::string& metaPlaceTag) {
    for (auto tag : LevelMetaPlaceTags)
        if (metaPlaceTag == tag) return true;
    return false;
}

// Either id may match. While "gold_1" is being bought, a failure naming "gold_2" is refused, but a
// failure with both ids empty is accepted, since it names no other product.
bool PurchaseFlow::Matches(const PurchasingResult& result, const std::string& storeId) {
    const auto& info = result.ProductInfo;
    if (info.Id == storeId || info.StoreId == storeId) return true;
    return !result.Succeeded() && info.Id.empty() && info.StoreId.empty();
}

void PurchaseFlow::Subscribe() {
    if (_subscribed) return;
    auto service = PurchasingService::Instance();
    if (!service) return;
    service->OnCompleted_PurchaseProcess.Add(this, &PurchaseFlow::OnCompleted_PurchaseProcess);
    _subscribed = true;
}

void PurchaseFlow::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (auto service = PurchasingService::Instance())
        service->OnCompleted_PurchaseProcess.Remove(this, &PurchaseFlow::OnCompleted_PurchaseProcess);
}

// Takes its value from the subscription, so with no service yet the flow stays unattached and a
// later call tries again.
void PurchaseFlow::Attach() {
    if (_attached) return;
    Subscribe();
    _attached = _subscribed;
}

// Only _released holds the subscription open. A purchase still in _current does not, so an owner
// leaving in the middle of one needs Release for its result to be heard.
void PurchaseFlow::Detach() {
    _attached = false;
    // A purchase let go still hears its result.
    if (_released.empty()) Unsubscribe();
}

// Subscribes again because the owner may have detached already. The purchase is moved out before
// OnUnlock is raised, so handlers find the flow idle.
void PurchaseFlow::Release() {
    if (!IsBusy()) return;
    Subscribe();
    _released.push_back(std::exchange(_current, Purchase()));
    OnUnlock.Raise();
}

PurchaseFlow::EStart PurchaseFlow::Buy(const Core::Shared<BankLibItem>& bank, const Settings& settings,
                                       EProductType type) {
    if (!bank) return EStart::NotInitialized;
    return Buy(bank, Drops(bank->drop), settings, type);
}

PurchaseFlow::EStart PurchaseFlow::Buy(const Core::Shared<BankLibItem>& bank, const Drops& goods,
                                       const Settings& settings, EProductType type) {
    // Checked here as well as in BuyProduct because the builder dereferences the record first.
    if (!bank) return EStart::NotInitialized;
    Core::Shared<BillingProduct> product = GameBillingProduct::Builder().WithBankLibItem(*bank).SetType(type);
    return BuyProduct(product, bank, goods, settings);
}

// The refusals come before any state changes or events, so a refused call leaves a purchase under
// way untouched and never locks the window. Busy is tested first, then readiness, then the
// connection.
PurchaseFlow::EStart PurchaseFlow::BuyProduct(const Core::Shared<BillingProduct>& product,
                                              const Core::Shared<BankLibItem>& bank, const Drops& goods,
                                              const Settings& settings) {
    if (IsBusy()) return EStart::Busy;
    auto service = PurchasingService::Instance();
    if (!service || !service->IsInitialized() || !product || !bank) return EStart::NotInitialized;
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        if (PurchasingPorts::Alerts) PurchasingPorts::Alerts->OpenInternetAlertWindow(settings.queueInternetAlert, {});
        return EStart::Offline;
    }
    Attach();
    // Cleared so that a purchase without an animated grant does not show the transaction of an
    // earlier one.
    _transactionId = NoTransaction;
    _current = {bank, product->StoreId, goods, settings};
    Core::Debug::LogFormat(settings.buyClickLog, product->StoreId, bank->id);
    OnLock.Raise();
    // The result may come before this returns (a refusal): the state above is set already, and
    // that result is this purchase's even when a purchase let go is of the same product.
    _starting = true;
    service->InitiatePurchase(product);
    _starting = false;
    // Started means only that the store was asked: the result may already have been handled and
    // the flow be idle again.
    return EStart::Started;
}

// Released purchases are searched before the current one. With A and B released and A being bought
// again, the first result for A settles the released A; the next one passes B and reaches
// _current. A failure naming no product goes to the oldest released purchase.
void PurchaseFlow::OnCompleted_PurchaseProcess(const PurchasingResult& result) {
    if (result.IsRestoredProcessCompleted) return;
    // The oldest purchase a result belongs to takes it: the store answers in order.
    if (!_starting)
        for (auto it = _released.begin(); it != _released.end(); ++it)
            if (Matches(result, it->storeId)) {
                // Taken out of the list before it is settled: settling raises OnGranting, and a
                // handler that calls Release would change the vector and invalidate the iterator.
                auto purchase = std::move(*it);
                _released.erase(it);
                if (_released.empty() && !_attached) Unsubscribe();
                SettleReleased(purchase, result);
                return;
            }
    if (!IsBusy()) return;
    if (!Matches(result, _current.storeId)) {
        Core::Debug::Log("PurchaseFlow: a result of " + result.ProductInfo.StoreId + " is not the purchase of " +
                         _current.storeId);
        return;
    }
    if (result.Succeeded())
        Succeed(result);
    else
        Fail(result);
}

void PurchaseFlow::SettleReleased(const Purchase& purchase, const PurchasingResult& result) {
    if (!result.Succeeded()) {
        Core::Debug::Log("OnCompleted_PurchaseProcess failure: " + std::string(Core::EnumName(result.FailureReason)));
        AlertOnError(purchase, result);
        return;
    }
    Core::Debug::Log("OnCompleted_PurchaseProcess storeId: " + result.ProductInfo.StoreId);
    OnGranting.Raise(purchase.bank, result);
    // Nothing is left to fly the goods to the HUD: they are credited as real values.
    Grant(purchase, result, EGrant::Real);
}

// _current stays set through OnGranting and the grant, so the flow is still busy and Bank() still
// answers there. It is cleared before OnBought, whose handlers get the local copy and can already
// read the new transaction id.
void PurchaseFlow::Succeed(const PurchasingResult& result) {
    Core::Debug::Log("OnCompleted_PurchaseProcess storeId: " + result.ProductInfo.StoreId);
    auto purchase = _current;
    OnGranting.Raise(purchase.bank, result);
    _transactionId = Grant(purchase, result, purchase.settings.grant);
    _current = Purchase();
    OnBought.Raise(purchase.bank, result, purchase.goods);
    OnUnlock.Raise();
}

// Nothing is granted, so the purchase is taken out first and the alert and both events run with
// the flow idle.
void PurchaseFlow::Fail(const PurchasingResult& result) {
    Core::Debug::Log("OnCompleted_PurchaseProcess failure: " + std::string(Core::EnumName(result.FailureReason)));
    auto purchase = std::exchange(_current, Purchase());
    AlertOnError(purchase, result);
    OnFailed.Raise(result);
    OnUnlock.Raise();
}

// The mode is a parameter rather than read from the settings because a released purchase is
// granted as Real whatever its window chose. With creditGoods off the billing is still recorded
// and the analytics still logged; only the goods are left to the caller.
std::int32_t PurchaseFlow::Grant(const Purchase& purchase, const PurchasingResult& result, EGrant grant) {
    std::int32_t transactionId = NoTransaction;
    if (auto player = Player::Instance()) {
        // Credited in the same save as the billing record, before the store is told; won skins
        // are put on, as every shop's reward does.
        if (purchase.settings.creditGoods)
            if (auto drop = player->Drop()) {
                if (grant == EGrant::Animated)
                    transactionId = drop->ApplyAnimatedDrop(purchase.goods);
                else
                    drop->ApplyRealDrops(purchase.goods, true, true);
            }
        player->NotifyCompleteBilling(purchase.bank, result.ProductInfo);
    }
    LogAnalytics(purchase, result);
    return transactionId;
}

// Cancels and other reasons stay silent; only Error can open the window.
void PurchaseFlow::AlertOnError(const Purchase& purchase, const PurchasingResult& result) {
    if (result.FailureReason != EFailureReason::Error || !purchase.settings.alertOnError) return;
    if (PurchasingPorts::Alerts && !PurchasingPorts::Alerts->HasUnqueuedBuyCancelAlert())
        PurchasingPorts::Alerts->OpenBuyCancelAlertWindow();
}

// Two events go out for every granted purchase and a third for level shops: a metaPlaceTag of
// "bank_fail_level" logs three, an empty one logs two. The gate reads metaPlaceTag, while the
// event itself carries bankPlaceTag.
void PurchaseFlow::LogAnalytics(const Purchase& purchase, const PurchasingResult& result) {
    const auto& bank = *purchase.bank;
    const auto& settings = purchase.settings;
    GameAnalyticsController::LogBankEvent(settings.bankEventPlace, result.ProductInfo, &bank,
                                          settings.bankEventSubtype);
    if (IsLevelMetaPlaceTag(settings.metaPlaceTag))
        GameAnalyticsController::LogEvent(
            BankBuyLevelData(settings.bankPlaceTag, static_cast<std::uint32_t>(bank.id), EBroadcastChannel::Default));
    GameAnalyticsController::LogEvent(DropChangedMetaData(settings.dropChangedPlace, BankBuyType,
                                                          static_cast<std::int16_t>(bank.type),
                                                          EBroadcastChannel::Default, bank.drop, bank.id));
}

}  // namespace Quorlin::Game
