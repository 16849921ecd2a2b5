#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "device/sdks/StoreSdk.h"

namespace Quorlin::Game {

/// The Samsung store's purchase client as the Samsung back end calls it: product details, owned
/// items, payment and consumption. It runs over the device's store: a paid item stays owned
/// until it is consumed.
class SamsungIapClient : public Core::Object {
public:
    static constexpr std::int32_t OperationModeProduction = 1;
    static constexpr std::int32_t OperationModeTest = 2;
    static constexpr std::int32_t ItemTypeAll = 2;

    struct ProductVo {
        std::string itemId;
        std::string itemName;
        std::string itemPriceString;
    };
    struct OwnedProductVo {
        std::string itemId;
        std::string purchaseId;
    };
    struct PurchasedVo {
        std::string itemId;
        std::string purchaseId;
    };

    void SetOperationMode(std::int32_t mode) { _operationMode = mode; }
    std::int32_t OperationMode() const { return _operationMode; }
    /// Starts the store with these product ids; the details of every one follow.
    void GetProductsDetails(const std::vector<std::string>& itemIds,
                            Core::Callback<void(const std::vector<ProductVo>&)> onDone);
    void GetOwnedList(
        std::int32_t itemType,
        Core::Callback<void(bool ok, const std::vector<OwnedProductVo>&, const std::string& error)> onDone);
    void StartPayment(
        const std::string& itemId, const std::string& passThroughParam,
        Core::Callback<void(bool ok, const PurchasedVo&, const std::string& error, std::int32_t code)> onDone);
    void ConsumePurchasedItems(
        const std::string& purchaseIds,
        Core::Callback<void(bool ok, const std::vector<std::string>& consumedIds, const std::string& error)> onDone);

private:
    Device::StoreSdk::ProcessResult OnDelivered(const Device::StoreSdk::Product& product,
                                                const Device::StoreSdk::Transaction& transaction);
    void OnFailed(const Device::StoreSdk::Product& product, Device::StoreSdk::PurchaseFailure failure);

    std::int32_t _operationMode = OperationModeProduction;
    Core::Shared<Device::StoreSdk> _store;
    /// Owned items by purchase id: their product ids.
    std::map<std::string, std::string> _owned;
    Core::Callback<void(bool, const PurchasedVo&, const std::string&, std::int32_t)> _onPayment;
};

}  // namespace Quorlin::Game
