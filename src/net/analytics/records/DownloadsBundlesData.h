#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// The end of one bundle download, table "downloads_bundles".
class DownloadsBundlesData : public GameEventData {
public:
    /// `type` "in_session" or "start", `status` "complete" or "failed"; size in bytes, time in ms.
    DownloadsBundlesData(std::string_view type, std::uint32_t bundleId, std::uint32_t bundleSize,
                         std::string_view status, std::uint32_t downloadTime, EBroadcastChannel mask);
    void Bind(Core::Fields& fields) override;

    std::string type;
    std::uint32_t bundle_id = 0;
    std::uint32_t bundle_size = 0;
    std::string status;
    std::uint32_t download_time = 0;
};

}  // namespace Quorlin::Game
