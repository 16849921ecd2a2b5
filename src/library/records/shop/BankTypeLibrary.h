#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/shop/BankTypeLibItem.h"

namespace Quorlin::Game {

/// The bank types, looked up by their BankType.
class BankTypeLibrary : public BaseItemListLibrary<BankTypeLibrary, BankTypeLibItem> {
public:
    BankTypeLibrary();

    Core::Shared<BankTypeLibItem> GetItem(BankType type) { return GetItem(static_cast<int>(type)); }
    using BaseItemListLibrary::GetItem;
};

}  // namespace Quorlin::Game
