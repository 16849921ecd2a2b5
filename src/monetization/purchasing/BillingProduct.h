#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "device/sdks/StoreSdk.h"
#include "monetization/purchasing/PurchasingTypes.h"

namespace Quorlin::Game {

class BillingProductBuilder;

/// The product a shop asks the store to sell: made by the builder, owned by the caller.
class BillingProduct : public Core::Object {
public:
    std::string StoreId;
    std::int32_t ClientBankId = 0;
    /// The store's product type; starts as Consumable.
    Device::StoreSdk::ProductType Type = Device::StoreSdk::ProductType::Consumable;
    /// Set by no caller.
    std::int32_t Price = 0;
    std::string Name;
    std::string Description;
    /// Only the web store compares it.
    std::string Code;
    std::string PurchaseToken;

    static BillingProductBuilder Builder();
};

/// Builds a BillingProduct field by field.
class BillingProductBuilder {
public:
    BillingProductBuilder();
    virtual ~BillingProductBuilder() = default;

    BillingProductBuilder& WithStoreId(const std::string& uniqueId);
    BillingProductBuilder& WithClientBankId(std::int32_t clientId);
    /// Consumable, NonConsumable and Subscription store the store type of the same number; any
    /// other value leaves the type unchanged.
    BillingProductBuilder& SetType(EProductType productType);

    const Core::Shared<BillingProduct>& Product() const { return _product; }
    operator Core::Shared<BillingProduct>() const { return _product; }

protected:
    Core::Shared<BillingProduct> _product;
};

}  // namespace Quorlin::Game
