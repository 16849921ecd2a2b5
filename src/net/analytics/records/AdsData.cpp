/*
 * Builds advert records on top of the common snapshot, normalizing place, type and status to lower
 * case once, at construction.
 */
#include "net/analytics/records/AdsData.h"

#include "net/analytics/AnalyticsSupport.h"

namespace Quorlin::Game {

using AnalyticsSupport::Lower;

AdsData::AdsData(std::string_view name, EBroadcastChannel mask, std::string_view adPlace, std::string_view adType,
                 std::string_view adStatus)
    : GameEventData(name, mask), place(Lower(adPlace)), type(Lower(adType)), status(Lower(adStatus)) {
    TableName = "ads";
}

void AdsData::Bind(Core::Fields& fields) {
    // The base fields go first, so the advert fields follow them in the record.
    GameEventData::Bind(fields);
    FIELDS(fields, place, type, status, life_by_ads, hard_by_ads, ad_value, ad_micro_value, ad_precision, ad_currency,
           ad_network, mediation);
}

}  // namespace Quorlin::Game
