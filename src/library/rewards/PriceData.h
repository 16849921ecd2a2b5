#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// One price record as stored in quest and market records: its kind (1 money, 3 lives) under
/// either of two keys, and the amounts.
class PriceData {
public:
    struct Currency {
        int currencyID = 0;
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, currencyID, count); }
    };
    struct Data {
        std::optional<std::vector<Currency>> currency;
        int lives = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, currency, lives); }
    };

    int id = 0;
    int _id = 0;
    Data data;

    void Bind(Core::Fields& fields) {
        FIELDS(fields, id);
        Core::Field(fields, "_id", _id);  // the stored key keeps its underscore
        FIELDS(fields, data);
    }

    /// `id` when above 0, else `_id`, never below 0.
    int Id() const;
    const std::optional<std::vector<Currency>>& GetCurrency() const { return data.currency; }
    int GetLivesCount() const { return data.lives; }
    int GetCurrencyCount(int currencyId) const;
};

using PriceDataList = std::vector<PriceData>;
/// Price records held shared, as the control record keeps them.
using SharedPriceDataList = std::vector<Core::Shared<PriceData>>;

}  // namespace Quorlin::Game
