/*
 * Reads kind and amounts from a record; a currency listed twice answers with its first entry, not
 * the sum.
 */
#include "library/rewards/PriceData.h"

#include <algorithm>

namespace Quorlin::Game {

int PriceData::Id() const { return id > 0 ? id : std::max(_id, 0); }

int PriceData::GetCurrencyCount(int currencyId) const {
    if (!data.currency) return 0;
    for (const auto& entry : *data.currency)
        if (entry.currencyID == currencyId) return entry.count;
    return 0;
}

}  // namespace Quorlin::Game
