/*
 * Answers sign-in, product and purchase calls in the Huawei client's terms while the device's
 * store does the work. ObtainProductInfo has to come first: it takes the store handle, registers
 * OnDelivered and OnFailed and starts the store. Until then BuyProduct fails and ConsumePurchase
 * does nothing. BuyProduct parks its two callbacks in members; the listener that fires answers
 * through one and clears the other. A delivered product stays pending until ConsumePurchase
 * confirms it.
 */
#include "monetization/purchasing/stores/HuaweiClient.h"

#include "monetization/purchasing/stores/ReceiptInfo.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::Huawei {
namespace {

constexpr std::int32_t StoreUnavailableCode = 60050;

// Translates the three failures that have a Huawei code; any other failure reaches the caller as
// its plain enum number.
std::int32_t CodeOf(Device::StoreSdk::PurchaseFailure failure) {
    switch (failure) {
        case Device::StoreSdk::PurchaseFailure::UserCancelled:
            return OrderStateCanceled;
        case Device::StoreSdk::PurchaseFailure::ExistingPurchasePending:
            return OrderProductOwned;
        case Device::StoreSdk::PurchaseFailure::PaymentDeclined:
            return OrderStateFailed;
        default:
            return static_cast<std::int32_t>(failure);
    }
}

}  // namespace

STAGE_REGISTER(AccountManager);
STAGE_REGISTER(IapManager);

// Succeeds before returning, so `onSuccess` runs inside this call.
void AccountManager::SignIn(const std::function<void(const std::string&)>& onSuccess,
                            const std::function<void(const Failure&)>& /*onFailure*/) {
    if (onSuccess) onSuccess(DisplayName);
}

// Asks only whether a store exists. It neither starts the store nor keeps the handle, so
// BuyProduct still needs ObtainProductInfo.
void IapManager::CheckIapAvailability(const std::function<void()>& onSuccess,
                                      const std::function<void(const Failure&)>& onFailure) {
    if (!Device::StoreSdk::Current()) {
        if (onFailure) onFailure({StoreUnavailableCode, "no store", ""});
        return;
    }
    if (onSuccess) onSuccess();
}

void IapManager::ObtainProductInfo(const std::vector<std::string>& consumables,
                                   const std::vector<std::string>& nonConsumables,
                                   const std::vector<std::string>& subscriptions,
                                   const std::function<void(const std::vector<ProductInfoResult>&)>& onSuccess,
                                   const std::function<void(const Failure&)>& onFailure) {
    _store = Device::StoreSdk::Current();
    std::vector<Device::StoreSdk::ProductDefinition> definitions;
    // This table drives both loops below, so definitions and results follow the same order:
    // consumables, non-consumables, subscriptions.
    const std::pair<const std::vector<std::string>*, std::int32_t> lists[] = {{&consumables, PriceTypeConsumable},
                                                                              {&nonConsumables, PriceTypeNonConsumable},
                                                                              {&subscriptions, PriceTypeSubscription}};
    for (const auto& [ids, type] : lists)
        for (const auto& id : *ids) {
            // The cast holds only while ProductType numbers its members as the PriceType constants
            // do: 0, 1, 2.
            definitions.push_back({id, static_cast<Device::StoreSdk::ProductType>(type)});
            _priceTypes[id] = type;
        }
    Device::StoreSdk::Listener listener;
    listener.processPurchase = Core::Callback<Device::StoreSdk::ProcessResult(
        const Device::StoreSdk::Product&, const Device::StoreSdk::Transaction&)>(this, &IapManager::OnDelivered);
    listener.onPurchaseFailed =
        Core::Callback<void(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure)>(
            this, &IapManager::OnFailed);
    _store->Initialize(definitions, std::move(listener));
    // Read right after the call, so a store that is still starting counts as not started.
    if (!_store->IsInitialized()) {
        if (onFailure) onFailure({StoreUnavailableCode, "the store did not start", ""});
        return;
    }
    std::vector<ProductInfoResult> results;
    for (const auto& [ids, type] : lists) {
        ProductInfoResult result;
        // Ids the store has no product for are left out, but their list is still added. With three
        // consumables of which the store knows two, and no other ids, the results hold lists of 2,
        // 0 and 0 entries.
        for (const auto& id : *ids)
            if (auto product = _store->FindProduct(id))
                result.productInfoList.push_back(
                    {id, product->title, product->description, product->localizedPriceString, type});
        results.push_back(std::move(result));
    }
    if (onSuccess) onSuccess(results);
}

void IapManager::BuyProduct(const ProductInfo& product, const std::string& payload,
                            std::function<void(const PurchaseResultInfo&)> onSuccess,
                            std::function<void(std::int32_t)> onFailure) {
    if (!_store) {
        if (onFailure) onFailure(OrderStateFailed);
        return;
    }
    // Stored before the purchase starts, so that a store answering within the call finds them. One
    // pair is kept; a later purchase replaces it.
    _onBought = std::move(onSuccess);
    _onBuyFailed = std::move(onFailure);
    _store->InitiatePurchase(product.productId, payload);
}

Device::StoreSdk::ProcessResult IapManager::OnDelivered(const Device::StoreSdk::Product& product,
                                                        const Device::StoreSdk::Transaction& transaction) {
    PurchaseResultInfo info;
    info.productId = product.definition.id;
    // The token is empty when the receipt cannot be read; the buyer is still told of the delivery.
    info.purchaseToken = ReceiptInfo(transaction.receipt).Json().purchaseToken;
    info.inAppPurchaseData = transaction.receipt;
    _onBuyFailed = nullptr;
    // The member is emptied before the callback runs, so the callback can start another purchase
    // without its new callbacks being wiped. A delivery that no purchase waits for calls nobody
    // and stays pending.
    if (auto onBought = std::exchange(_onBought, nullptr)) onBought(info);
    return Device::StoreSdk::ProcessResult::Pending;
}

void IapManager::OnFailed(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure failure) {
    _onBought = nullptr;
    if (auto onFailed = std::exchange(_onBuyFailed, nullptr)) onFailed(CodeOf(failure));
}

void IapManager::ConsumePurchase(const PurchaseResultInfo& purchase) {
    // The store confirms by product id; the purchase token plays no part here.
    if (_store) _store->ConfirmPendingPurchase(purchase.productId);
}

}  // namespace Quorlin::Game::Huawei
