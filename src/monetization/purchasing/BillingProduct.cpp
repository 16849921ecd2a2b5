#include "monetization/purchasing/BillingProduct.h"

#include "monetization/purchasing/GameBillingProduct.h"

namespace Quorlin::Game {

BillingProductBuilder BillingProduct::Builder() { return BillingProductBuilder(); }

BillingProductBuilder::BillingProductBuilder() : _product(Core::MakeShared<BillingProduct>()) {}

BillingProductBuilder& BillingProductBuilder::WithStoreId(const std::string& uniqueId) {
    _product->StoreId = uniqueId;
    return *this;
}

BillingProductBuilder& BillingProductBuilder::WithClientBankId(std::int32_t clientId) {
    _product->ClientBankId = clientId;
    return *this;
}

BillingProductBuilder& BillingProductBuilder::SetType(EProductType productType) {
    switch (productType) {
        case EProductType::Consumable:
            _product->Type = Device::StoreSdk::ProductType::Consumable;
            break;
        case EProductType::NonConsumable:
            _product->Type = Device::StoreSdk::ProductType::NonConsumable;
            break;
        case EProductType::Subscription:
            _product->Type = Device::StoreSdk::ProductType::Subscription;
            break;
    }
    return *this;
}

}  // namespace Quorlin::Game
