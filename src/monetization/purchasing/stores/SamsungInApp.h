/*
 * Puts the Samsung IAP client behind the IInAppPurchasing interface. The store object holds one
 * client and a product list, and takes the client's answers in private handlers: product details,
 * owned items, payments and consumption.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "monetization/purchasing/stores/IInAppPurchasing.h"
#include "monetization/purchasing/stores/SamsungIapClient.h"

namespace Quorlin::Game {

/// The back end over the Samsung store: every owned item is consumed at the start, every paid
/// one at once.
class SamsungInApp : public Core::Object, public IInAppPurchasing {
public:
    // Starts false, unlike the small back ends that report true from construction, so callers have
    // to check it.
    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override;
    void InitiatePurchase(const BillingProduct& product) override;
    void RestorePurchases() override;
    void ConfirmPendingPurchase(const std::string& storeId) override;

    const Core::Shared<SamsungIapClient>& Client() const { return _client; }
    const std::vector<SamsungIapClient::ProductVo>& Products() const { return _products; }

private:
    // Unlike the other three handlers, this one gets no ok flag or error text, just the list.
    void OnComplete_GetProductsDetails(const std::vector<SamsungIapClient::ProductVo>& details);
    void OnComplete_GetOwnedList(bool ok, const std::vector<SamsungIapClient::OwnedProductVo>& owned,
                                 const std::string& error);
    void OnComplete_Payment(bool ok, const SamsungIapClient::PurchasedVo& purchase, const std::string& error,
                            std::int32_t code);
    void OnComplete_ConsumePurchased(bool ok, const std::vector<std::string>& consumedIds, const std::string& error);
    void Consume(const std::string& purchaseIds);

    // Created together with the store object, so Client() has an instance to return even before
    // Initialize.
    Core::Shared<SamsungIapClient> _client = Core::MakeShared<SamsungIapClient>();
    std::vector<SamsungIapClient::ProductVo> _products;
    bool _initialized = false;
};

}  // namespace Quorlin::Game
