#include "monetization/purchasing/GameBillingProduct.h"

#include "library/records/shop/BankLibItem.h"

namespace Quorlin::Game {

GameBillingProductBuilder GameBillingProduct::Builder() { return GameBillingProductBuilder(); }

GameBillingProductBuilder::GameBillingProductBuilder() { _product = Core::MakeShared<GameBillingProduct>(); }

GameBillingProductBuilder& GameBillingProductBuilder::WithBankLibItem(const BankLibItem& bankLibItem) {
    _product->StoreId = bankLibItem.StoreIdentifier();
    _product->ClientBankId = bankLibItem.id;
    return *this;
}

}  // namespace Quorlin::Game
