#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/rewards/DropData.h"
#include "monetization/purchasing/PurchasingService.h"

namespace Quorlin::Game {

class BankLibItem;
class Drops;
class Player;

/// The game's purchasing service: every purchase is recorded as the player's pending payment and
/// saved before the store is asked, the loading overlay covers the payment sheet, and every paid
/// transaction becomes a purchase report queued in the save and sent with "billing.callback"
/// until the server has answered it. The pending payment is always the player's document's own.
class GamePurchasingService : public PurchasingService {
public:
    static constexpr const char* PendingPurchasePlace = "main_location";

    /// The service as its own type, none before the loading step created it.
    static Core::Ref<GamePurchasingService> Instance();
    // LoadingProcessor's InitPurchasingService step calls it; the start-popup chain's
    // GameUIController::TryGivePendingPurchase calls TryGivePendingPurchase.
    /// The loading step: when no service exists, creates it (with `backEnd`, or the factory's),
    /// passes the control record's retry settings, makes one Consumable product per bank record,
    /// initialises, hands in the saved pending payment and sends the report queue.
    static Core::Ref<GamePurchasingService> InitPurchasingService(Core::Shared<IInAppPurchasing> backEnd = nullptr);

    explicit GamePurchasingService(Core::Shared<IInAppPurchasing> backEnd = nullptr);

    /// The current player's pending payment while a player has a document (the document may be
    /// replaced meanwhile), else the one handed in last.
    Core::Shared<Save::PendingPayment> PendingPayment() const override;
    void SetPendingPayment(Core::Shared<Save::PendingPayment> payment) override;
    void ClearPendingPayment(std::int32_t bankId) override;
    /// Matches the delivery to a pending payment by store id: a payment of another product that
    /// is not paid yet, or none, is rebuilt from the bank record of the delivered product; a paid,
    /// ungranted one is never replaced; a transaction found in the billing history is completed.
    EDeliveryRoad ClaimDelivery(const std::string& storeId, const PurchasedProductInfo& info) override;

    /// Sends every queued report that is not out already; each settled answer removes its report
    /// once the batch is in.
    void SendBilling();
    void RestorePurchases() override;

    /// Start-up step for a purchase paid before the game stopped: online, a paid pending payment
    /// is granted once (restore-purchase window, what its special offer pays or else the bank
    /// record's drops, billing history, the bank event, confirmation at the store, the reward
    /// overlay); an unpaid one is cleared. Then `onDone`.
    void TryGivePendingPurchase(Core::Callback<void()> onDone);
    /// Raised with the bank record of a pending purchase about to be granted at start-up, so that
    /// battle passes and special offers record their own purchases first.
    Core::Event<const Core::Shared<BankLibItem>&> OnPendingPurchaseGranting;

    /// Whether a purchase started here still waits for the store's answer.
    bool IsPurchaseRunning() const { return _purchaseRunning; }

    /// The settling rule of a "billing.callback" answer: success, a code with the digit 1, or a
    /// server code without the digit 6 settles the report.
    static bool IsReportSettled(bool success, const std::string& errorCode);

    void Dispose() override;

protected:
    bool InitiateAppPurchase(const BillingProduct& product) override;
    void LogPurchase(const std::string& productStoreSpecificId, const std::string& packageName,
                     const std::string& purchaseToken, const std::string& signature, bool subscription,
                     std::int32_t hwAccountFlag) override;
    void LogPurchase(const BillingProduct& product) override;
    void OnPendingPaymentPaid() override;

private:
    void SubscribeEndListeners();
    void UnsubscribeEndListeners();
    void OnSuccess_Purchase(const PurchaseEventArgs& args);
    void OnError_Purchase(const PurchaseEventArgs& args);
    void OnCancel_Purchase(const PurchaseEventArgs& args);
    void OnPurchaseEnd(const PurchaseEventArgs& args);
    void FinalizePurchase();
    /// The store event names a product other than the one being bought (a late delivery).
    bool IsAnotherPurchase(const PurchaseEventArgs& args) const;
    void GrantPendingPurchase(const Core::Shared<BankLibItem>& bank, Core::Callback<void()> onDone);
    Core::Shared<Save::PendingPayment> RebuildPendingPayment(const BankLibItem& bank,
                                                             const PurchasedProductInfo& info) const;

    bool _purchaseRunning = false;
    std::string _purchaseStoreId;
    /// Purchase tokens of the reports sent and not answered yet: a report goes out once at a time.
    std::set<std::string> _reportsOut;
};

}  // namespace Quorlin::Game
