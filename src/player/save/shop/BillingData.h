#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "net/analytics/PurchasedProductInfo.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// One recorded purchase (a value).
class BillingItem {
public:
    std::int64_t timestamp = 0;
    std::string platform;
    std::int32_t bankId = 0;
    double price = 0;
    double priceTargeting = 0;
    std::string googleOrderId;

    void Bind(Core::Fields& fields);
    bool operator==(const BillingItem&) const = default;
};

/// One purchase report that the server has not accepted yet (a value).
class BillingCallbackData {
public:
    std::string productStoreSpecificId;
    std::string packageName;
    std::string purchaseToken;
    /// Sent empty.
    std::string signature;
    bool subscription = false;
    std::string amzId;
    std::int32_t hwAccountFlag = 0;
    std::int32_t bankId = 0;

    void Bind(Core::Fields& fields);
    bool operator==(const BillingCallbackData&) const = default;
};

enum class EPaymentState : std::int32_t { Unknown = 0, Pending = 1, Success = 2 };

/// The purchase under way. Bank id 0 names no bank record: a stored record of defaults is none.
/// One object is shared by the document and the purchasing service, so a change made through
/// either is saved with the next save.
class PendingPayment {
public:
    std::int32_t bankId = 0;
    std::string storeId;
    std::int32_t price = 0;
    EPaymentState state = EPaymentState::Unknown;
    std::uint64_t serverTimestamp = 0;
    std::int32_t session = 0;
    /// Empty until the store delivers the purchase; its purchase token then marks it as paid.
    PurchasedProductInfo productInfo;

    /// The store delivered it: it has a purchase token.
    bool IsPaid() const { return !productInfo.PurchaseToken.empty(); }

    void Bind(Core::Fields& fields);
    bool operator==(const PendingPayment&) const = default;
};

/// Purchases, their totals, unsent purchase reports and the pending payment.
class BillingData {
public:
    std::int32_t count = 0;
    double paid = 0;
    double max = 0;
    double paidV2 = 0;
    double maxV2 = 0;
    std::vector<BillingItem> items;
    std::vector<BillingCallbackData> pendingItems;
    /// Written as a record of defaults when none; read back, bank id 0 is none.
    Core::Shared<PendingPayment> pendingPayment;

    void Bind(Core::Fields& fields);
    /// All fields but `pendingItems`: the report queue stays the device's own.
    void CopyFrom(const BillingData& source);

    /// Whether a purchase with the same time stamp and bank id is recorded.
    bool Records(const BillingItem& item) const;
    /// Appends a purchase unless one with the same time stamp and bank id is recorded, then
    /// recomputes the totals. Whether it added.
    bool AddItem(const BillingItem& item);
    /// Queues a report unless one with the same purchase token is queued. Whether it added.
    bool AddPending(const BillingCallbackData& report);
    /// Rounds `max`, `maxV2` and each item's `price` to cents, ties to even.
    void RoundItems();
    void SetPendingPayment(Core::Shared<PendingPayment> payment);
    /// A new shared payment with these fields.
    void SetPendingPayment(const PendingPayment& payment);
    /// Whether there was a pending payment to change.
    bool SetPendingPaymentState(EPaymentState state);
    void ClearPendingPayment();

private:
    void RecomputeTotals();
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::EPaymentState, Unknown, Pending, Success);
