#pragma once

#include "base/Ref.h"
#include "monetization/purchasing/BillingProduct.h"

namespace Quorlin::Game {

class BankLibItem;
class GameBillingProductBuilder;

/// The game's product: built from a bank record.
class GameBillingProduct : public BillingProduct {
public:
    static GameBillingProductBuilder Builder();
};

/// Builds a product from a bank record: store id = its `identificator`, client bank id = its id.
class GameBillingProductBuilder : public BillingProductBuilder {
public:
    GameBillingProductBuilder();

    GameBillingProductBuilder& WithBankLibItem(const BankLibItem& bankLibItem);
    GameBillingProductBuilder& SetType(EProductType productType) {
        BillingProductBuilder::SetType(productType);
        return *this;
    }
};

}  // namespace Quorlin::Game
