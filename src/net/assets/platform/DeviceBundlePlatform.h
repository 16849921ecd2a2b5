#pragma once

#include <string>

#include "net/assets/platform/BundlePlatform.h"

namespace Quorlin::Stage {
class BundleCache;
}

namespace Quorlin::Game {

/// The machine's own bundle platform: shipped files from a folder on disk, and the bundle cache
/// of the data folder with its downloads (device/network/BundleDownload.h).
class DeviceBundlePlatform : public BundlePlatform {
public:
    /// Over the cache of the data folder, or over `cache` (which must outlive the platform).
    explicit DeviceBundlePlatform(Stage::BundleCache* cache = nullptr) : _cache(cache) {}
    /// The folder of shipped files; unset, the content library's shipped folder.
    static void SetShippedFolder(std::string folder);

    std::string ShippedFolder() override;
    void OpenShippedBundle(const std::string& path, const std::string& name, Opened done) override;
    void ReadShippedText(const std::string& path, TextRead done) override;
    bool CacheIsReady() override { return true; }
    void StartDownload(const Download& download, const Core::Shared<BundleWebRequest>& request, Opened done) override;
    std::vector<std::uint32_t> CachedVersions(const std::string& name) override;
    bool ClearCachedVersions(const std::string& name) override;
    std::string CacheFolder() override;
    void SetCacheExpiry(std::int64_t seconds) override;
    std::int64_t CacheExpiry() override { return _expirySeconds; }

private:
    Stage::BundleCache& Cache();

    Stage::BundleCache* _cache;
    std::int64_t _expirySeconds = 0;
};

}  // namespace Quorlin::Game
