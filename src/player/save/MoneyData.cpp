/*
 * Stores the currency counts as a list of records and deep-copies them between documents.
 */
#include "player/save/MoneyData.h"

#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void CurrencyCounts::Bind(Core::Fields& fields) { FIELDS(fields, currencyId, count); }

MoneyData::MoneyData() {
    for (std::int32_t id = 1; id <= StartCurrencies; ++id) currencyCounts.push_back(MakeShared<CurrencyCounts>(id, 0));
}

// A stored list replaces the four starting entries, so one with two entries leaves two; an
// explicit null leaves none.
void MoneyData::Bind(Core::Fields& fields) { RecordList(fields, "currencyCounts", currencyCounts); }

void MoneyData::CopyFrom(const MoneyData& source) {
    if (&source != this) currencyCounts = CloneList(source.currencyCounts);
}

}  // namespace Quorlin::Game::Save
