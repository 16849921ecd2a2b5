#pragma once

#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/shop/BankType.h"

namespace Quorlin::Game {

/// How a bank type is shown and which offer types must not run beside it. Its id is a BankType.
class BankTypeLibItem : public BaseLibItem {
public:
    int displayVariant = 0;
    std::vector<BankType> incompatibility;

    BankType Type() const { return static_cast<BankType>(id); }

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, displayVariant, incompatibility);
    }
};

}  // namespace Quorlin::Game
