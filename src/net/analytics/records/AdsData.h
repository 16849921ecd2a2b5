#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// An advert record, table "ads". Place, type and status are written in lower case.
class AdsData : public GameEventData {
public:
    AdsData(std::string_view name, EBroadcastChannel mask, std::string_view place, std::string_view type,
            std::string_view status);
    void Bind(Core::Fields& fields) override;

    std::string place;
    std::string type;
    std::string status;
    std::int32_t life_by_ads = 0;
    std::int32_t hard_by_ads = 0;
    std::int64_t ad_value = 0;
    float ad_micro_value = 0;
    std::string ad_precision;
    std::string ad_currency;
    std::string ad_network;
    std::string mediation;
};

}  // namespace Quorlin::Game
