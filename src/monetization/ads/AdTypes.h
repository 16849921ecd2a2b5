#pragma once

#include <cstdint>
#include <string>

#include "net/analytics/ads/AdRevenueData.h"
#include "net/analytics/ads/EAdMediator.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"

namespace Quorlin::Game {

/// What one advert show reported: its format and how far it got.
struct ShowAdResult {
    EAdType AdType = EAdType::None;
    EAdStatus Status = EAdStatus::NotAvailable;

    bool operator==(const ShowAdResult&) const = default;
    /// Failed, Skipped and Watched end a show; Started does not.
    bool IsFinal() const {
        return Status == EAdStatus::Failed || Status == EAdStatus::Skipped || Status == EAdStatus::Watched;
    }
};

/// The revenue report of one advert show, keyed by the place the advert was shown for.
struct PaidAdResult {
    std::string Source;                          ///< the place name the advert was shown for
    EAdStatus Status = EAdStatus::NotAvailable;  ///< the show's status when the report came
    EAdType AdType = EAdType::None;
    AdRevenueData AdRevenue;
};

/// The key under which a show's results find their callbacks: "{place}_{format name}".
std::string MakeAdCallbackId(const std::string& source, EAdType adType);

}  // namespace Quorlin::Game
