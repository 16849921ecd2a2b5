/*
 * Builds the row for one finished bundle download and writes the inherited event fields followed
 * by its own five.
 */
#include "net/analytics/records/DownloadsBundlesData.h"

#include "net/analytics/GameEventName.h"

namespace Quorlin::Game {

// The text arguments are copied into std::string members, so the caller's buffers need not outlive
// the constructor.
DownloadsBundlesData::DownloadsBundlesData(std::string_view downloadType, std::uint32_t bundleId,
                                           std::uint32_t bundleSize, std::string_view downloadStatus,
                                           std::uint32_t downloadTime, EBroadcastChannel mask)
    : GameEventData(GameEventName::DownloadsBundlesData, mask),
      type(downloadType),
      bundle_id(bundleId),
      bundle_size(bundleSize),
      status(downloadStatus),
      download_time(downloadTime) {
    TableName = "downloads_bundles";
}

void DownloadsBundlesData::Bind(Core::Fields& fields) {
    // The base binds first, which puts the shared event fields ahead of these.
    GameEventData::Bind(fields);
    FIELDS(fields, type, bundle_id, bundle_size, status, download_time);
}

}  // namespace Quorlin::Game
