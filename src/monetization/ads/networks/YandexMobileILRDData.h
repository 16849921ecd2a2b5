#pragma once

#include <string>

#include "monetization/ads/AdTypes.h"

namespace Quorlin::Game {

/// The impression report the secondary network delivers with each show, as JSON text.
struct YandexMobileNetworkData {
    std::string name;
    std::string adapter;
    std::string ad_unit_id;
};
struct YandexMobileILRDData {
    std::string currency;
    std::string revenueUSD;
    std::string precision;
    std::string revenue;
    std::string requestId;
    std::string blockId;
    std::string adType;
    std::string ad_unit_id;
    YandexMobileNetworkData network;

    /// Reads a report; fields that are missing or of another shape stay empty. Never throws.
    static YandexMobileILRDData Parse(const std::string& json);
    /// `revenueUSD` in millionths, truncated to 32 bits; 0 when it is not a number.
    std::int64_t RevenueMicros() const;
    /// The revenue of the report: all zero or empty without one.
    static AdRevenueData ToRevenue(const std::string& json);
};

}  // namespace Quorlin::Game
