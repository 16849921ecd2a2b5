/*
 * Drives the device's app store and translates its callbacks into bus events. Initialize builds
 * the product list once and StartStore hands it over with a listener; a failed start is repeated
 * after a delay until the limit is reached. OnInitialized publishes the store pointers that buying
 * and confirming depend on. For a delivered transaction, ProcessPurchase asks the service for a
 * road, raises the matching event and answers the store with Complete or Pending. The start flag
 * and the retry settings are static, so all instances share them.
 */
#include "monetization/purchasing/stores/EngineInApp.h"

#include "base/Enum.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"
#include "monetization/purchasing/PurchasingService.h"

namespace Quorlin::Game {
namespace {

constexpr const char* NotInitializedError = "IAP not initialized, store controller is null";

// Wraps the pair in an event record so that ClaimDelivery sees the same fields, built by the same
// code, as the later purchase event.
PurchasedProductInfo InfoOf(const Device::StoreSdk::Product& product,
                            const Device::StoreSdk::Transaction& transaction) {
    EngineSuccessPurchase args;
    args.PurchaseInfo = {product, transaction};
    return PurchasingService::ProductInfoOf(args);
}

}  // namespace

// Both pointers are empty until OnInitialized sets them, so a store that is still starting does
// not count.
bool EngineInApp::IsInitialized() const { return _storeController && _extensionProvider; }

void EngineInApp::SetReinitializationData(std::int32_t limit, float delay) {
    Core::Debug::LogFormat("SetReinitializationData limit={0} delay={1}", limit, delay);
    // Zero is a valid limit and turns the retries off, while a zero delay is ignored.
    if (limit >= 0) _reinitializationLimit = limit;
    if (delay > 0) _reinitializationDelay = delay;
}

void EngineInApp::ResetShared() {
    _initializeDirtyFlag = false;
    _reinitializationAttempt = 0;
    _reinitializationLimit = DefaultReinitializationLimit;
    _reinitializationDelay = DefaultReinitializationDelay;
}

void EngineInApp::Initialize(const std::vector<Core::Shared<BillingProduct>>& products) {
    // The flag stays set after a failed start, so calling Initialize again does not start a second
    // chain of attempts; retries go through RepeatInitialize, which does not check it.
    if (IsInitialized() || _initializeDirtyFlag) return;
    _initializeDirtyFlag = true;
    Core::Debug::Log("EngineInApp.Initialize");
    _products = products;
    _configurationBuilder.clear();
    // Null entries are left out of the list given to the store.
    for (const auto& product : _products)
        if (product) _configurationBuilder.push_back({product->StoreId, product->Type});
    StartStore();
}

Device::StoreSdk::Listener EngineInApp::MakeListener() {
    Device::StoreSdk::Listener listener;
    listener.onInitialized = Core::Callback<void()>(this, &EngineInApp::OnInitialized);
    listener.onInitializeFailed =
        Core::Callback<void(Device::StoreSdk::InitFailure, const std::string&)>(this, &EngineInApp::OnInitializeFailed);
    listener.processPurchase = Core::Callback<Device::StoreSdk::ProcessResult(
        const Device::StoreSdk::Product&, const Device::StoreSdk::Transaction&)>(this, &EngineInApp::ProcessPurchase);
    listener.onPurchaseFailed =
        Core::Callback<void(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure)>(
            this, &EngineInApp::OnPurchaseFailed);
    return listener;
}

void EngineInApp::StartStore() {
    // Fetched again at each attempt, while the product list from the first Initialize is reused.
    _store = Device::StoreSdk::Current();
    _store->Initialize(_configurationBuilder, MakeListener());
}

void EngineInApp::OnInitialized() {
    Core::Debug::Log("EngineInApp OnInitialized");
    // Set before the event is raised, so a subscriber that reacts at once already finds
    // IsInitialized true and can buy.
    _storeController = _store;
    _extensionProvider = _store;
    EngineSuccessInit args;
    args.StoreController = _storeController;
    args.ExtensionProvider = _extensionProvider;
    Events::Instance().CallOnSuccessInit(args);
    // A successful start gives the full number of retries back.
    _reinitializationAttempt = 0;
}

void EngineInApp::OnInitializeFailed(Device::StoreSdk::InitFailure error, const std::string& message) {
    Core::Debug::LogErrorFormat("EngineInApp {0}={1} message={2}", "InitializationFailureReason", Core::EnumName(error),
                                message);
    EngineErrorInit args;
    args.FailureReason = error;
    Events::Instance().CallOnErrorInit(args);
    // Each failure has already raised its event by now, including the last. With the default limit
    // of 5, the first five failures each schedule a retry after 30 and the sixth stops here,
    // making six starts in all.
    if (_reinitializationAttempt >= _reinitializationLimit) return;
    ++_reinitializationAttempt;
    Core::Juggler::Invoke(_reinitializationDelay, Core::Callback<void()>(this, &EngineInApp::RepeatInitialize));
}

void EngineInApp::RepeatInitialize() {
    Core::Debug::Log("EngineInApp.RepeatInitialize, attempt = " + std::to_string(_reinitializationAttempt));
    StartStore();
}

void EngineInApp::InitiatePurchase(const BillingProduct& product) {
    // The pointer is missing until the store has answered, so an early call only logs an error.
    if (!_storeController) {
        Core::Debug::LogError(NotInitializedError);
        return;
    }
    // The bank id travels as text, so bank 12 is sent as "12".
    _storeController->InitiatePurchase(product.StoreId, std::to_string(product.ClientBankId));
}

void EngineInApp::ConfirmPendingPurchase(const std::string& storeId) {
    if (!_storeController) {
        Core::Debug::LogError(NotInitializedError);
        return;
    }
    // An id that the store does not list is logged and dropped before any confirmation is
    // attempted.
    if (!_storeController->FindProduct(storeId)) {
        Core::Debug::LogWarning("EngineInApp ConfirmPendingPurchase: no store product " + storeId);
        return;
    }
    _storeController->ConfirmPendingPurchase(storeId);
}

Device::StoreSdk::ProcessResult EngineInApp::ProcessPurchase(const Device::StoreSdk::Product& product,
                                                             const Device::StoreSdk::Transaction& transaction) {
    EngineSuccessPurchase args;
    args.PurchaseInfo = {product, transaction};
    // Without a service nothing could grant the goods, so the transaction is left pending with the
    // store.
    auto service = PurchasingService::Instance();
    // A paid transaction is confirmed only once the game has granted it, or when nothing of the
    // game waits for it.
    const auto road = service ? service->ClaimDelivery(product.definition.id, InfoOf(product, transaction))
                              : EDeliveryRoad::KeepUnclaimed;
    switch (road) {
        case EDeliveryRoad::Complete:
            // Subscribers run inside this call, so they have finished before the store receives
            // Complete.
            Events::Instance().CallOnSuccessPurchase(args);
            return Device::StoreSdk::ProcessResult::Complete;
        // Raises no event, because a second one would announce goods that the player already has.
        case EDeliveryRoad::AlreadyGranted:
            Core::Debug::Log("EngineInApp ProcessPurchase: already granted " + transaction.transactionId);
            return Device::StoreSdk::ProcessResult::Complete;
        // Both roads leave the switch for the pending event and leave the transaction unconfirmed;
        // for Keep, ConfirmPendingPurchase closes it later.
        case EDeliveryRoad::Keep:
        case EDeliveryRoad::KeepUnclaimed:
            break;
    }
    Events::Instance().CallOnPendingPurchase(args);
    return Device::StoreSdk::ProcessResult::Pending;
}

void EngineInApp::OnPurchaseFailed(const Device::StoreSdk::Product& product,
                                   Device::StoreSdk::PurchaseFailure failureReason) {
    Core::Debug::LogWarningFormat("EngineInApp OnPurchaseFailed reason={0}", Core::EnumName(failureReason));
    EngineErrorPurchase args;
    args.Product = product;
    args.FailureReason = failureReason;
    // A cancel by the user takes this path too, and the service tells it apart by the reason
    // copied above.
    Events::Instance().CallOnErrorPurchase(args);
}

void EngineInApp::OnRestored_PurchasesInternal(bool isProcessComplete) {
    Core::Debug::Log(std::string("EngineInApp OnRestored_PurchasesInternal result=") +
                     (isProcessComplete ? "True" : "False"));
    EngineRestorePurchases args;
    args.IsProcessComplete = isProcessComplete;
    Events::Instance().CallOnRestorePurchases(args);
}

// The service's constructor calls this when it is given no back end.
Core::Shared<IInAppPurchasing> InAppFactory::Create() { return Core::MakeShared<EngineInApp>(); }

}  // namespace Quorlin::Game
