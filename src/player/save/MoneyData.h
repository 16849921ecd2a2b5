#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The count of one currency.
class CurrencyCounts {
public:
    CurrencyCounts() = default;
    CurrencyCounts(std::int32_t currencyId, std::int32_t count) : currencyId(currencyId), count(count) {}

    std::int32_t currencyId = 0;
    std::int32_t count = 0;

    void Bind(Core::Fields& fields);
};

/// Currencies. A new record holds currencies 1 to 4 at 0, in that order; the second entry is
/// the balance that targeting reads.
class MoneyData {
public:
    static constexpr std::int32_t StartCurrencies = 4;

    MoneyData();

    std::vector<Shared<CurrencyCounts>> currencyCounts;

    void Bind(Core::Fields& fields);
    /// A new list of new entries.
    void CopyFrom(const MoneyData& source);
};

}  // namespace Quorlin::Game::Save
