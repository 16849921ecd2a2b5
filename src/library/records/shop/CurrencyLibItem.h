#pragma once

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A currency: only its id and title.
class CurrencyLibItem : public BaseLibItem {
public:
    void Bind(Core::Fields& fields) override { BaseLibItem::Bind(fields); }
};

}  // namespace Quorlin::Game
