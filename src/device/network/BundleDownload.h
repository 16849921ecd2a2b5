#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "device/network/Http.h"

namespace Quorlin::Stage {
class Bundle;
class BundleCache;
}  // namespace Quorlin::Stage

namespace Quorlin::Device {

/// Brings one version of a bundle into the cache: from the cache when it is there, otherwise
/// from the host, checked against its CRC-32 before it is stored. Opens it when asked.
///
///     BundleDownload::Start({url, "kit", 3, crc}, Callback(this, &Loader::OnBundle));
class BundleDownload {
public:
    struct Request {
        std::string url;
        std::string name;
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        bool open = true;  ///< false: only bring it into the cache
        float timeoutSeconds = 60;
    };
    /// The opened bundle (null when not asked to open, or on failure) and the error text
    /// (empty on success).
    using Done = Core::Callback<void(Core::Shared<Stage::Bundle> bundle, const std::string& error)>;

    /// A bundle already cached completes at once, inside this call; otherwise the answer comes
    /// on the main thread through Http::Pump. The handle aborts the download.
    static HttpHandle Start(Request request, Done done);
    static HttpHandle Start(Stage::BundleCache& cache, Request request, Done done);

    /// The cache in the data folder ("bundles/"), whose writes go through the file seam.
    static Stage::BundleCache& Cache();
};

}  // namespace Quorlin::Device
