/*
 * Turns store events from the bus into a single result event for the shops and passes their
 * requests on to one back end. Initialize subscribes the handlers and then starts the back end; a
 * purchase goes out through InitiatePurchase, and its outcome comes back later through a bus
 * handler that calls RaiseCompleted. In between, the back end asks ClaimDelivery whether the
 * pending payment wants the transaction. That payment is the shared state: it steers the claim,
 * and the pending handler writes the delivered info into it. Dispose takes the handlers off the
 * bus.
 */
#include "monetization/purchasing/PurchasingService.h"

#include "framework/Debug.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "monetization/purchasing/stores/IInAppPurchasing.h"
#include "monetization/purchasing/stores/ReceiptInfo.h"

namespace Quorlin::Game {
namespace {

// The one owning slot behind Instance, SetInstance and DisposeInstance. Being a function-local
// static, it is built on the first call and does not depend on the order in which other statics
// are initialised.
Core::Shared<PurchasingService>& PurchasingServiceSlot() {
    static Core::Shared<PurchasingService> instance;
    return instance;
}

}  // namespace

Core::Ref<PurchasingService> PurchasingService::Instance() { return PurchasingServiceSlot(); }

void PurchasingService::SetInstance(Core::Shared<PurchasingService> service) {
    // Setting the same service again must not dispose it, as that would take its handlers off the
    // bus while it stays in use. A different one is disposed first, so that two services never
    // answer the same store event.
    if (PurchasingServiceSlot() && PurchasingServiceSlot() != service) PurchasingServiceSlot()->Dispose();
    PurchasingServiceSlot() = std::move(service);
}

void PurchasingService::DisposeInstance() {
    if (PurchasingServiceSlot()) PurchasingServiceSlot()->Dispose();
    PurchasingServiceSlot().Reset();
}

PurchasingService::PurchasingService(Core::Shared<IInAppPurchasing> backEnd)
    : _inApp(backEnd ? std::move(backEnd) : InAppFactory::Create()) {}

PurchasingService::~PurchasingService() = default;

// The cast gives null for a missing back end and for one of another type, so both count as not
// initialised.
bool PurchasingService::IsInitialized() const {
    auto* engine = dynamic_cast<EngineInApp*>(_inApp.Get());
    return engine && engine->IsInitialized();
}

bool PurchasingService::IsReady() {
    auto service = Instance();
    return service && service->IsInitialized();
}

Core::Ref<EngineInApp> PurchasingService::InApp() const {
    auto* engine = dynamic_cast<EngineInApp*>(_inApp.Get());
    return engine ? Core::Ref<EngineInApp>(engine) : Core::Ref<EngineInApp>();
}

void PurchasingService::Initialize(const std::vector<Core::Shared<BillingProduct>>& products) {
    // Asks the back end directly, so one that is not the engine store can also end the call here.
    if (_inApp->IsInitialized()) return;
    Core::Debug::Log("PurchasingService. Initialize");
    // Comes before the start, because an event raised while the back end is still inside
    // Initialize would otherwise find no handler.
    Subscribe();
    _inApp->Initialize(products);
}

void PurchasingService::Subscribe() {
    // Once: a second Initialize after a failed start must not hear every store event twice.
    if (_subscribed) return;
    _subscribed = true;
    Events::OnSuccess_Init.Add(this, &PurchasingService::HandleEngineSuccessInit);
    Events::OnError_Init.Add(this, &PurchasingService::HandleEngineErrorInit);
    Events::OnSuccess_Purchase.Add(this, &PurchasingService::HandleEngineSuccessPurchase);
    Events::OnError_Purchase.Add(this, &PurchasingService::HandleEngineErrorPurchase);
    Events::OnCancel_Purchase.Add(this, &PurchasingService::HandleEngineCancelPurchase);
    Events::OnRestored_Purchases.Add(this, &PurchasingService::HandleEngineRestoredPurchases);
    Events::OnPending_Purchase.Add(this, &PurchasingService::HandleEnginePendingPurchase);
}

void PurchasingService::Unsubscribe() {
    // Lets a later Initialize subscribe again after a Dispose.
    _subscribed = false;
    Events::OnSuccess_Init.Remove(this, &PurchasingService::HandleEngineSuccessInit);
    Events::OnError_Init.Remove(this, &PurchasingService::HandleEngineErrorInit);
    Events::OnSuccess_Purchase.Remove(this, &PurchasingService::HandleEngineSuccessPurchase);
    Events::OnError_Purchase.Remove(this, &PurchasingService::HandleEngineErrorPurchase);
    Events::OnCancel_Purchase.Remove(this, &PurchasingService::HandleEngineCancelPurchase);
    Events::OnRestored_Purchases.Remove(this, &PurchasingService::HandleEngineRestoredPurchases);
    Events::OnPending_Purchase.Remove(this, &PurchasingService::HandleEnginePendingPurchase);
}

void PurchasingService::Dispose() { Unsubscribe(); }

void PurchasingService::InitiatePurchase(const Core::Shared<BillingProduct>& product) {
    if (!product) return;
    if (!_inApp->IsInitialized()) {
        Core::Debug::LogWarning("PurchasingService. IAP not initialized");
        return;
    }
    if (!InitiateAppPurchase(*product)) {
        // Refused before the store was asked: the shop still hears one result, so it unlocks.
        PurchasingResult refused;
        // No store product has been looked up at this point, so the catalogue's store id fills
        // both fields and a shop can match either one.
        refused.ProductInfo.Id = product->StoreId;
        refused.ProductInfo.StoreId = product->StoreId;
        refused.FailureReason = EFailureReason::Error;
        RaiseCompleted(refused);
        return;
    }
    // Returns without a result of its own; the outcome reaches the shops through the bus handlers.
    _inApp->InitiatePurchase(*product);
}

void PurchasingService::RestorePurchases() { _inApp->RestorePurchases(); }

void PurchasingService::SetPendingPayment(Core::Shared<Save::PendingPayment> payment) {
    _pendingPayment = std::move(payment);
}

void PurchasingService::ClearPendingPayment(std::int32_t bankId) {
    // The id check protects a newer payment: with bank id 7 pending, a late clear for 8 changes
    // nothing.
    if (_pendingPayment && _pendingPayment->bankId == bankId) _pendingPayment.Reset();
}

void PurchasingService::FinishPendingPurchase(const std::string& storeId) { _inApp->ConfirmPendingPurchase(storeId); }

EDeliveryRoad PurchasingService::ClaimDelivery(const std::string& storeId, const PurchasedProductInfo&) {
    // Goes through the virtual getter, so a subclass that keeps the payment elsewhere is
    // respected. With "gold" pending, a delivery of "gold" gives Keep and one of "gems" gives
    // Complete; with nothing pending, the answer is Complete.
    auto pending = PendingPayment();
    return pending && pending->storeId == storeId ? EDeliveryRoad::Keep : EDeliveryRoad::Complete;
}

bool PurchasingService::InitiateAppPurchase(const BillingProduct&) { return true; }

void PurchasingService::LogPurchase(const std::string&, const std::string&, const std::string&, const std::string&,
                                    bool, std::int32_t) {}

void PurchasingService::LogPurchase(const BillingProduct&) {}

void PurchasingService::RaiseCompleted(const PurchasingResult& result) { OnCompleted_PurchaseProcess.Raise(result); }

// Finds the record's real type by casting. An engine record fills all the fields, an editor record
// only the two ids, and any other type returns an empty info.
PurchasedProductInfo PurchasingService::ProductInfoOf(const PurchaseEventArgs& args) {
    PurchasedProductInfo info;
    if (const auto* engine = dynamic_cast<const EngineSuccessPurchase*>(&args)) {
        const auto& product = engine->PurchaseInfo.product;
        const auto& transaction = engine->PurchaseInfo.transaction;
        info.Id = product.definition.id;
        info.StoreId = product.storeSpecificId;
        info.TransactionId = transaction.transactionId;
        // The token comes out of the receipt, so without a receipt it stays empty.
        if (!transaction.receipt.empty()) info.PurchaseToken = ReceiptInfo(transaction.receipt).Json().purchaseToken;
        info.IsoCurrencyCode = product.isoCurrencyCode;
        info.LocalizedPrice = product.localizedPrice;
        info.Receipt = transaction.receipt;
    } else if (const auto* editor = dynamic_cast<const EditorSuccessPurchase*>(&args)) {
        info.Id = editor->StoreId;
        info.StoreId = editor->StoreId;
    }
    return info;
}

void PurchasingService::HandleEngineSuccessInit(const PurchaseEventArgs&) {}

void PurchasingService::HandleEngineErrorInit(const PurchaseEventArgs&) {}

void PurchasingService::HandleEngineSuccessPurchase(const PurchaseEventArgs& args) {
    // The same info goes to the report and then to the result, so the report hook has run before a
    // shop reacts.
    auto info = ProductInfoOf(args);
    ReportPurchase(args, info);
    RaiseCompleted({info, EFailureReason::None, false});
}

void PurchasingService::HandleEnginePendingPurchase(const PurchaseEventArgs& args) {
    auto info = ProductInfoOf(args);
    // Only the payment of the delivered product records it, and a paid one only its own
    // transaction; the back end kept any other delivery unconfirmed.
    auto pending = PendingPayment();
    // An unpaid payment for the product accepts the delivery. Once paid with token A, it accepts A
    // again, which refreshes the info, but token B leaves the record as it was. The report and the
    // result below follow in either case.
    if (pending && pending->storeId == info.Id &&
        (!pending->IsPaid() || pending->productInfo.PurchaseToken == info.PurchaseToken)) {
        // Written before the hook, so an override of OnPendingPaymentPaid already sees the
        // delivered info in the payment.
        pending->productInfo = info;
        OnPendingPaymentPaid();
    }
    ReportPurchase(args, info);
    RaiseCompleted({info, EFailureReason::None, false});
}

void PurchasingService::HandleEngineErrorPurchase(const PurchaseEventArgs& args) {
    PurchasingResult result;
    // Error is the starting value; only an engine record with the user-cancel reason changes it to
    // Canceled. Other error records keep Error and empty ids.
    result.FailureReason = EFailureReason::Error;
    if (const auto* engine = dynamic_cast<const EngineErrorPurchase*>(&args)) {
        // The product's ids let a shop tell its own failure from another's.
        result.ProductInfo.Id = engine->Product.definition.id;
        result.ProductInfo.StoreId = engine->Product.storeSpecificId;
        if (engine->FailureReason == Device::StoreSdk::PurchaseFailure::UserCancelled)
            result.FailureReason = EFailureReason::Canceled;
    }
    RaiseCompleted(result);
}

void PurchasingService::HandleEngineCancelPurchase(const PurchaseEventArgs&) {}

// A restore names no product and leaves FailureReason at None; what it has to tell is in the
// completed flag.
void PurchasingService::HandleEngineRestoredPurchases(const PurchaseEventArgs& args) {
    PurchasingResult result;
    if (const auto* restore = dynamic_cast<const EngineRestorePurchases*>(&args))
        result.IsRestoredProcessCompleted = restore->IsProcessComplete;
    RaiseCompleted(result);
}

void PurchasingService::ReportPurchase(const PurchaseEventArgs& args, const PurchasedProductInfo& info) {
    const auto* engine = dynamic_cast<const EngineSuccessPurchase*>(&args);
    // Only an engine purchase with a receipt that can be read is reported, since the product id,
    // package name and token are all taken from the receipt.
    if (!engine || info.Receipt.empty()) return;
    ReceiptInfo receipt(info.Receipt);
    if (!receipt.IsRead()) return;
    const bool subscription =
        engine->PurchaseInfo.product.definition.type == Device::StoreSdk::ProductType::Subscription;
    LogPurchase(receipt.Json().productId, receipt.Json().packageName, receipt.Json().purchaseToken, "", subscription,
                0);
}

}  // namespace Quorlin::Game
