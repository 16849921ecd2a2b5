#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "monetization/purchasing/PurchasingTypes.h"

namespace Quorlin::Game {

class BillingProduct;
class EngineInApp;
class IInAppPurchasing;
struct PurchaseEventArgs;

/// What a back end does with a paid transaction that the store delivers.
enum class EDeliveryRoad : std::int32_t {
    /// No purchase waits for it: the store completes it at once.
    Complete = 0,
    /// The pending payment of its product records it; it stays unconfirmed until granted.
    Keep = 1,
    /// Another paid purchase waits to be granted: it stays unconfirmed, unrecorded, and comes
    /// again at the next start.
    KeepUnclaimed = 2,
    /// It was granted before and only its confirmation was lost: completed, nothing raised.
    AlreadyGranted = 3,
};

/// The store-neutral facade every shop buys through: it owns the one back end, turns the store
/// events of the `Events` bus into one result event, and keeps the purchase in progress.
/// Lives for the process.
class PurchasingService : public Core::Object {
public:
    /// The service, none before it is created.
    static Core::Ref<PurchasingService> Instance();
    /// Makes `service` the instance; it is kept for the process (an earlier one is disposed).
    static void SetInstance(Core::Shared<PurchasingService> service);
    /// Disposes the instance and forgets it (tests, and the end of the process).
    static void DisposeInstance();

    /// With the back end of `InAppFactory` when none is given.
    explicit PurchasingService(Core::Shared<IInAppPurchasing> backEnd = nullptr);
    ~PurchasingService() override;

    /// The back end exists, is the engine store and reports itself initialised.
    bool IsInitialized() const;
    /// There is an instance and it is initialised: a shop may offer what the store sells.
    static bool IsReady();
    /// The back end when it is the engine store, else none.
    Core::Ref<EngineInApp> InApp() const;
    const Core::Shared<IInAppPurchasing>& BackEnd() const { return _inApp; }

    /// Subscribes the bus handlers and starts the store, unless it is initialised already.
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products);
    /// Refused (a warning, no store call, no result) before the store is ready.
    void InitiatePurchase(const Core::Shared<BillingProduct>& product);
    virtual void RestorePurchases();

    /// The purchase in progress, none when there is none.
    virtual Core::Shared<Save::PendingPayment> PendingPayment() const { return _pendingPayment; }
    virtual void SetPendingPayment(Core::Shared<Save::PendingPayment> payment);
    /// Forgets the pending payment only when it has that bank id.
    virtual void ClearPendingPayment(std::int32_t bankId);
    /// The goods of that store product were delivered: the store confirms its transaction.
    void FinishPendingPurchase(const std::string& storeId);

    /// Asked by the back end for every paid transaction the store delivers, before any event.
    /// Here: kept when the pending payment is of that product, else completed.
    virtual EDeliveryRoad ClaimDelivery(const std::string& storeId, const PurchasedProductInfo& info);

    /// Unsubscribes the bus handlers.
    virtual void Dispose();

    /// One store outcome that reached the service: success, pending delivery, error, restore.
    Core::Event<const PurchasingResult&> OnCompleted_PurchaseProcess;

    /// The product info of a delivered transaction, as the result carries it.
    static PurchasedProductInfo ProductInfoOf(const PurchaseEventArgs& args);

protected:
    /// Called before the store is asked; false refuses the purchase (a result with Error is then
    /// raised so that the shop unlocks). Here: nothing, true.
    virtual bool InitiateAppPurchase(const BillingProduct& product);
    /// The report hook for every paid transaction. Here: nothing.
    virtual void LogPurchase(const std::string& productStoreSpecificId, const std::string& packageName,
                             const std::string& purchaseToken, const std::string& signature, bool subscription,
                             std::int32_t hwAccountFlag);
    /// Nothing calls it.
    virtual void LogPurchase(const BillingProduct& product);
    /// The delivered info was written into the pending payment, before the report and the result.
    virtual void OnPendingPaymentPaid() {}

    void RaiseCompleted(const PurchasingResult& result);

private:
    void HandleEngineSuccessInit(const PurchaseEventArgs& args);
    void HandleEngineErrorInit(const PurchaseEventArgs& args);
    void HandleEngineSuccessPurchase(const PurchaseEventArgs& args);
    void HandleEnginePendingPurchase(const PurchaseEventArgs& args);
    void HandleEngineErrorPurchase(const PurchaseEventArgs& args);
    void HandleEngineCancelPurchase(const PurchaseEventArgs& args);
    void HandleEngineRestoredPurchases(const PurchaseEventArgs& args);
    void ReportPurchase(const PurchaseEventArgs& args, const PurchasedProductInfo& info);
    void Subscribe();
    void Unsubscribe();

    Core::Shared<IInAppPurchasing> _inApp;
    Core::Shared<Save::PendingPayment> _pendingPayment;
    bool _subscribed = false;
};

}  // namespace Quorlin::Game
