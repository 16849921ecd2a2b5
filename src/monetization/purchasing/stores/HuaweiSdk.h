#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "monetization/purchasing/stores/HuaweiClient.h"

namespace Quorlin::Game {

/// A wrapper over the Huawei mobile services client (sign-in and purchases): every answer is
/// handed to the main thread, and each operation keeps one pending callback, called at most once.
class HuaweiSdk {
public:
    using Done = std::function<void()>;

    /// Creates the scene objects "AccountManager" and "IapManager" that carry the client.
    static void Initialize();
    static void SignIn(Done onSuccess, Done onError);
    static void CheckIapAvailability(Done onSuccess, Done onError);
    static void ObtainProductInfo(const std::vector<std::string>& productIdConsumablesList,
                                  const std::vector<std::string>& productIdNonConsumablesList,
                                  const std::vector<std::string>& productIdSubscriptionList,
                                  std::function<void(const std::vector<Huawei::ProductInfoResult>&)> onSuccess,
                                  Done onError);
    static void BuyProduct(const Huawei::ProductInfo& product, const std::string& payload,
                           std::function<void(const Huawei::PurchaseResultInfo&)> onSuccess,
                           std::function<void(std::int32_t code)> onError);
    static void ConsumePurchase(const Huawei::PurchaseResultInfo& purchaseResultInfo);

    static bool IsSignedIn() { return _isSignedIn; }
    static Core::Ref<Huawei::AccountManager> AccountManager() { return _accountManager; }
    static Core::Ref<Huawei::IapManager> IapManager() { return _iapManager; }
    /// Forgets the client and every pending callback (tests).
    static void Reset();

private:
    static void LogFailure(const std::string& first, const Huawei::Failure& failure);

    static inline Done _onSignInSuccess, _onSignInError;
    static inline Done _onIapAvailabilitySuccess, _onIapAvailabilityError;
    static inline std::function<void(const std::vector<Huawei::ProductInfoResult>&)> _onObtainProductSuccess;
    static inline Done _onObtainProductError;
    static inline std::function<void(const Huawei::PurchaseResultInfo&)> _onBuyProductSuccess;
    static inline std::function<void(std::int32_t)> _onBuyProductError;
    static inline bool _isSignedIn = false;
    static inline Core::Ref<Huawei::AccountManager> _accountManager;
    static inline Core::Ref<Huawei::IapManager> _iapManager;
};

}  // namespace Quorlin::Game
