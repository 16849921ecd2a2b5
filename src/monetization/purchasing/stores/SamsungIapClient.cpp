/*
 * Runs the Samsung purchase calls over the device's store and keeps its own map of owned items.
 * GetProductsDetails has to come first, since it takes the store handle and registers the two
 * listeners; before that, GetOwnedList and StartPayment answer with an error. OnDelivered records
 * a delivery as owned, and ConsumePurchasedItems confirms it with the store and forgets it. The
 * callback of StartPayment waits in a member until a listener fires.
 */
#include "monetization/purchasing/stores/SamsungIapClient.h"

#include <sstream>

#include "base/Enum.h"

namespace Quorlin::Game {

void SamsungIapClient::GetProductsDetails(const std::vector<std::string>& itemIds,
                                          Core::Callback<void(const std::vector<ProductVo>&)> onDone) {
    _store = Device::StoreSdk::Current();
    std::vector<Device::StoreSdk::ProductDefinition> definitions;
    definitions.reserve(itemIds.size());
    // Callers pass bare ids, so every product is declared consumable.
    for (const auto& id : itemIds) definitions.push_back({id, Device::StoreSdk::ProductType::Consumable});
    Device::StoreSdk::Listener listener;
    listener.processPurchase = Core::Callback<Device::StoreSdk::ProcessResult(
        const Device::StoreSdk::Product&, const Device::StoreSdk::Transaction&)>(this, &SamsungIapClient::OnDelivered);
    listener.onPurchaseFailed =
        Core::Callback<void(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure)>(
            this, &SamsungIapClient::OnFailed);
    // The listener goes in with the start, so items redelivered during this call are already owned
    // when `onDone` runs and the caller asks for the owned list.
    _store->Initialize(definitions, std::move(listener));
    std::vector<ProductVo> details;
    // Ids without a store product are skipped, so the details can be shorter than `itemIds`, or
    // empty; `onDone` runs all the same.
    for (const auto& id : itemIds)
        if (auto product = _store->FindProduct(id))
            details.push_back({id, product->title, product->localizedPriceString});
    onDone(details);
}

// Answers from the map without asking the store, and ignores the item type.
void SamsungIapClient::GetOwnedList(
    std::int32_t, Core::Callback<void(bool, const std::vector<OwnedProductVo>&, const std::string&)> onDone) {
    if (!_store) {
        onDone(false, {}, "the store is not started");
        return;
    }
    std::vector<OwnedProductVo> owned;
    for (const auto& [purchaseId, itemId] : _owned) owned.push_back({itemId, purchaseId});
    onDone(true, owned, {});
}

void SamsungIapClient::StartPayment(
    const std::string& itemId, const std::string& passThroughParam,
    Core::Callback<void(bool, const PurchasedVo&, const std::string&, std::int32_t)> onDone) {
    if (!_store) {
        onDone(false, {}, "the store is not started", -1);
        return;
    }
    // Stored first, so that a store answering within the call finds it.
    _onPayment = std::move(onDone);
    _store->InitiatePurchase(itemId, passThroughParam);
}

Device::StoreSdk::ProcessResult SamsungIapClient::OnDelivered(const Device::StoreSdk::Product& product,
                                                              const Device::StoreSdk::Transaction& transaction) {
    // The transaction id serves as the purchase id. A repeated delivery of one transaction
    // overwrites its entry instead of adding a second.
    _owned[transaction.transactionId] = product.definition.id;
    // Owned until consumed: redelivered items at a start are reported by the owned list.
    if (auto onPayment = std::exchange(_onPayment, {}))
        onPayment(true, {product.definition.id, transaction.transactionId}, {}, 0);
    return Device::StoreSdk::ProcessResult::Pending;
}

// Passes on the enum's name as the error text and its number as the code. A failure with no
// payment waiting is dropped silently.
void SamsungIapClient::OnFailed(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure failure) {
    if (auto onPayment = std::exchange(_onPayment, {}))
        onPayment(false, {}, std::string(Core::EnumName(failure)), static_cast<std::int32_t>(failure));
}

// Takes purchase ids separated by commas, without trimming spaces. Ids that are not owned are
// skipped, and the call fails only when none matched: for "a,b" with just "a" owned, the answer is
// ok with "a" alone.
void SamsungIapClient::ConsumePurchasedItems(
    const std::string& purchaseIds,
    Core::Callback<void(bool, const std::vector<std::string>&, const std::string&)> onDone) {
    std::vector<std::string> consumed;
    std::stringstream list(purchaseIds);
    std::string id;
    while (std::getline(list, id, ',')) {
        auto found = _owned.find(id);
        if (found == _owned.end()) continue;
        // The store confirms by product id, so the entry must be read before it is erased.
        if (_store) _store->ConfirmPendingPurchase(found->second);
        _owned.erase(found);
        consumed.push_back(id);
    }
    if (consumed.empty()) {
        onDone(false, {}, "nothing to consume: " + purchaseIds);
        return;
    }
    onDone(true, consumed, {});
}

}  // namespace Quorlin::Game
