#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "device/sdks/StoreSdk.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The Huawei mobile services client as the game sees it: the records and codes it answers with.
namespace Huawei {

constexpr std::int32_t PriceTypeConsumable = 0;
constexpr std::int32_t PriceTypeNonConsumable = 1;
constexpr std::int32_t PriceTypeSubscription = 2;

/// Answer codes of a payment.
constexpr std::int32_t OrderStateFailed = -1;
constexpr std::int32_t OrderStateCanceled = 60000;
constexpr std::int32_t OrderProductOwned = 60051;

struct ProductInfo {
    std::string productId;
    std::string productName;
    std::string productDesc;
    std::string price;
    std::int32_t priceType = PriceTypeConsumable;
};
struct ProductInfoResult {
    std::vector<ProductInfo> productInfoList;
};
struct PurchaseResultInfo {
    std::string productId;
    std::string purchaseToken;
    std::string inAppPurchaseData;
};
/// A failed call: the client's result code and its wrapped messages.
struct Failure {
    std::int32_t resultCode = 0;
    std::string wrappedExceptionMessage;
    std::string wrappedCauseMessage;
};

/// The account half: sign-in. On the desktop it signs in at once.
class AccountManager : public Stage::Component {
    STAGE_COMPONENT(AccountManager)

public:
    static constexpr const char* DisplayName = "Desktop player";
    /// Answers may come from any thread.
    void SignIn(const std::function<void(const std::string& displayName)>& onSuccess,
                const std::function<void(const Failure&)>& onFailure);
};

/// The purchase half, over the device's store: a bought product stays owned until consumed.
class IapManager : public Stage::Component {
    STAGE_COMPONENT(IapManager)

public:
    void CheckIapAvailability(const std::function<void()>& onSuccess,
                              const std::function<void(const Failure&)>& onFailure);
    void ObtainProductInfo(const std::vector<std::string>& consumables, const std::vector<std::string>& nonConsumables,
                           const std::vector<std::string>& subscriptions,
                           const std::function<void(const std::vector<ProductInfoResult>&)>& onSuccess,
                           const std::function<void(const Failure&)>& onFailure);
    void BuyProduct(const ProductInfo& product, const std::string& payload,
                    std::function<void(const PurchaseResultInfo&)> onSuccess,
                    std::function<void(std::int32_t code)> onFailure);
    void ConsumePurchase(const PurchaseResultInfo& purchase);

private:
    Device::StoreSdk::ProcessResult OnDelivered(const Device::StoreSdk::Product& product,
                                                const Device::StoreSdk::Transaction& transaction);
    void OnFailed(const Device::StoreSdk::Product& product, Device::StoreSdk::PurchaseFailure failure);

    Core::Shared<Device::StoreSdk> _store;
    std::map<std::string, std::int32_t> _priceTypes;
    std::function<void(const PurchaseResultInfo&)> _onBought;
    std::function<void(std::int32_t)> _onBuyFailed;
};

}  // namespace Huawei
}  // namespace Quorlin::Game
