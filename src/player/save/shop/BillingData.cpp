/*
 * Keeps the purchase history, its totals, the queue of unsent reports and the payment under way.
 * AddItem rebuilds the totals from the list, while Bind takes them as stored. The pending payment
 * is a shared object, so some methods change it in place and others replace or drop this record's
 * handle.
 */
#include "player/save/shop/BillingData.h"

#include <algorithm>

#include "base/Rounding.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {
namespace {

constexpr int BillingCentDecimals = 2;

// A tie goes to the even cent: 0.125 gives 0.12 and 0.375 gives 0.38.
double BillingCents(double value) { return Core::RoundHalfEven(value, BillingCentDecimals); }

}  // namespace

void BillingItem::Bind(Core::Fields& fields) {
    FIELDS(fields, timestamp, platform, bankId, price, priceTargeting, googleOrderId);
}

void BillingCallbackData::Bind(Core::Fields& fields) {
    FIELDS(fields, productStoreSpecificId, packageName, purchaseToken, signature, subscription, amzId, hwAccountFlag,
           bankId);
}

void PendingPayment::Bind(Core::Fields& fields) {
    FIELDS(fields, bankId, storeId, price, state, serverTimestamp, session, productInfo);
}

void BillingData::Bind(Core::Fields& fields) {
    FIELDS(fields, count, paid, max, paidV2, maxV2);
    ValueList(fields, "items", items);
    ValueList(fields, "pendingItems", pendingItems);
    if (fields.Reading()) {
        // Absent and null differ: an absent key keeps the current payment, null drops it. Both
        // return from Bind, so a field bound after this block would be skipped.
        if (!fields.Has("pendingPayment")) return;
        if (fields.IsNull("pendingPayment")) {
            pendingPayment.Reset();
            return;
        }
        // Reads into a copy, so the shared object is untouched until the bank id has been checked.
        PendingPayment read = pendingPayment ? *pendingPayment : PendingPayment{};
        Core::Field(fields, "pendingPayment", read);
        // Every document carries the record; one of defaults (bank id 0) stands for none. A
        // record read into a document keeps its object, which the purchasing service may hold.
        if (read.bankId == 0)
            pendingPayment.Reset();
        else if (pendingPayment)
            *pendingPayment = read;
        else
            pendingPayment = Core::MakeShared<PendingPayment>(read);
    } else {
        PendingPayment written = pendingPayment ? *pendingPayment : PendingPayment{};
        Core::Field(fields, "pendingPayment", written);
    }
}

void BillingData::CopyFrom(const BillingData& source) {
    if (&source == this) return;
    // Moved aside because the assignment replaces every field, then moved back. The payment handle
    // is copied, so both records share one payment object afterwards.
    auto keptReports = std::move(pendingItems);
    *this = source;
    pendingItems = std::move(keptReports);
}

// Price and order id are not compared, so a purchase that differs only in those counts as already
// recorded.
bool BillingData::Records(const BillingItem& item) const {
    return std::any_of(items.begin(), items.end(), [&](const BillingItem& known) {
        return known.timestamp == item.timestamp && known.bankId == item.bankId;
    });
}

bool BillingData::AddItem(const BillingItem& item) {
    if (Records(item)) return false;
    items.push_back(item);
    RecomputeTotals();
    return true;
}

// Starts from zero each time, so an empty list gives zero totals. Prices 1.99 and 4.99 give `paid`
// 6.98, `max` 4.99 and `count` 2.
void BillingData::RecomputeTotals() {
    double sum = 0, sumV2 = 0;
    max = 0;
    maxV2 = 0;
    for (const auto& item : items) {
        sum += item.price;
        sumV2 += item.priceTargeting;
        max = std::max(max, item.price);
        maxV2 = std::max(maxV2, item.priceTargeting);
    }
    // Rounded once after summing, which removes binary residue: 0.1 + 0.2 is stored as 0.3.
    paid = BillingCents(sum);
    paidV2 = BillingCents(sumV2);
    count = static_cast<std::int32_t>(items.size());
}

bool BillingData::AddPending(const BillingCallbackData& report) {
    const bool queued = std::any_of(pendingItems.begin(), pendingItems.end(), [&](const BillingCallbackData& known) {
        return known.purchaseToken == report.purchaseToken;
    });
    if (queued) return false;
    pendingItems.push_back(report);
    return true;
}

// Works on the stored values without recomputing, so `paid`, `paidV2` and `count` stay as they
// were.
void BillingData::RoundItems() {
    max = BillingCents(max);
    maxV2 = BillingCents(maxV2);
    for (auto& item : items) item.price = BillingCents(item.price);
}

// Adopts the caller's object itself, so later changes by the caller show up here.
void BillingData::SetPendingPayment(Core::Shared<PendingPayment> payment) { pendingPayment = std::move(payment); }

// Changes the shared object in place, so its other holders see the new state too.
bool BillingData::SetPendingPaymentState(EPaymentState state) {
    if (!pendingPayment) return false;
    pendingPayment->state = state;
    return true;
}

// Replaces the handle; whoever holds the previous payment keeps that object, now detached from
// this record.
void BillingData::SetPendingPayment(const PendingPayment& payment) {
    pendingPayment = Core::MakeShared<PendingPayment>(payment);
}

// Drops this record's handle only; other holders keep the object.
void BillingData::ClearPendingPayment() { pendingPayment.Reset(); }

}  // namespace Quorlin::Game::Save
