#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class BillingProduct;

/// One store back end: starts the store, buys, confirms, and reports what the store did on the
/// `Events` bus.
class IInAppPurchasing {
public:
    virtual ~IInAppPurchasing() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) = 0;
    virtual void InitiatePurchase(const BillingProduct& product) = 0;
    virtual void RestorePurchases() = 0;
    /// The goods were delivered: the store completes the product's unconfirmed transaction.
    virtual void ConfirmPendingPurchase(const std::string& storeId) = 0;
};

/// Makes the back end of this build.
class InAppFactory {
public:
    /// Always the engine-store back end.
    static Core::Shared<IInAppPurchasing> Create();
};

}  // namespace Quorlin::Game
