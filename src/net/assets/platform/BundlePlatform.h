#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Bundle;
}

namespace Quorlin::Game {

class BundleWebRequest;

/// What the asset code needs of the machine: the read-only folder of shipped files, the bundle
/// cache with its downloads, its ready flag and its expiry. One seam, so that a test can hold
/// answers back, fail a download or keep the cache unready.
class BundlePlatform : public Core::Object {
public:
    using Opened = Core::Callback<void(Core::Shared<Stage::Bundle> bundle, const std::string& error)>;
    using TextRead = Core::Callback<void(std::optional<std::string> text)>;

    struct Download {
        std::string url;
        std::string name;  ///< the cache's name of the bundle (the file name without extension)
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        bool open = true;  ///< false: only bring it into the cache
    };

    /// The platform in use (the device's unless a test put another in place).
    static BundlePlatform& Current();
    static void Set(Core::Shared<BundlePlatform> platform);
    /// Puts a platform in place for its own lifetime and restores the one before.
    class Override {
    public:
        explicit Override(Core::Shared<BundlePlatform> platform);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<BundlePlatform> _previous;
    };

    ~BundlePlatform() override = default;

    /// The read-only folder of shipped files ("StreamingAssets" of the build).
    virtual std::string ShippedFolder() = 0;
    /// Opens a shipped bundle file in the background; answers on the main thread.
    virtual void OpenShippedBundle(const std::string& path, const std::string& name, Opened done) = 0;
    /// The text of a file of the shipped folder, none when it cannot be read.
    virtual void ReadShippedText(const std::string& path, TextRead done) = 0;

    virtual bool CacheIsReady() = 0;
    /// Serves the bundle from the cache when this version is there, else downloads, checks and
    /// stores it; `done` runs once (at once when served from the cache). An aborted request
    /// answers through its own abort handler instead.
    virtual void StartDownload(const Download& download, const Core::Shared<BundleWebRequest>& request,
                               Opened done) = 0;
    /// Every cached version of a bundle name.
    virtual std::vector<std::uint32_t> CachedVersions(const std::string& name) = 0;
    /// Removes every cached version of a name; false when the cache refuses.
    virtual bool ClearCachedVersions(const std::string& name) = 0;
    /// The folder of the default cache (one sub-folder per bundle name).
    virtual std::string CacheFolder() = 0;
    /// Files unused for longer than this leave the cache.
    virtual void SetCacheExpiry(std::int64_t seconds) = 0;
    virtual std::int64_t CacheExpiry() = 0;
};

}  // namespace Quorlin::Game
