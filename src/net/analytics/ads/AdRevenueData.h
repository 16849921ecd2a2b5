#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Game {

/// The revenue of one paid advert event, as the advert layer reports it.
struct AdRevenueData {
    std::int64_t ad_value = 0;
    float ad_micro_value = 0;
    std::string ad_precision;
    std::string ad_currency;
    std::string ad_network;
};

}  // namespace Quorlin::Game
