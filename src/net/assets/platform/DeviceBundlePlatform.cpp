/*
 * Serves shipped files and cached bundles from the local machine. File reads run in a background
 * job that returns a second function, which carries the result to the caller's callback. Downloads
 * go to Device::BundleDownload together with the cache chosen by Cache(), and a live request is
 * marked done before the caller hears the result. The shipped folder is shared by all instances,
 * while the cache pointer and the expiry belong to each one.
 */
#include "net/assets/platform/DeviceBundlePlatform.h"

#include <utility>

#include "base/files/Files.h"
#include "device/network/BundleDownload.h"
#include "library/LibraryPorts.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleCache.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {
namespace {

std::string& ShippedFolderSlot() {
    static std::string folder;
    return folder;
}

constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

Stage::BundleCache& DeviceBundlePlatform::Cache() { return _cache ? *_cache : Device::BundleDownload::Cache(); }

void DeviceBundlePlatform::SetShippedFolder(std::string folder) { ShippedFolderSlot() = std::move(folder); }

std::string DeviceBundlePlatform::ShippedFolder() {
    // The content library's shipped files and the bundles lie in the same read-only folder.
    return ShippedFolderSlot().empty() ? LibraryPorts::Get().ShippedFolder() : ShippedFolderSlot();
}

void DeviceBundlePlatform::OpenShippedBundle(const std::string& path, const std::string& name, Opened done) {
    // Path, name and callback are captured by value because the job can outlive the caller's
    // references.
    Stage::Assets::RunInBackground([path, name, done]() -> std::function<void()> {
        std::string error;
        auto bundle = Stage::Bundle::OpenFile(path, name, error);
        return [bundle, error, done] { done(bundle, error); };
    });
}

void DeviceBundlePlatform::ReadShippedText(const std::string& path, TextRead done) {
    Stage::Assets::RunInBackground([path, done]() -> std::function<void()> {
        std::string bytes;
        auto read = Core::Files::Read(path, bytes);
        // An empty file gives an empty string, an unreadable one gives no value.
        std::optional<std::string> text;
        if (read) text = std::move(bytes);
        return [text, done] { done(text); };
    });
}

void DeviceBundlePlatform::StartDownload(const Download& download, const Core::Shared<BundleWebRequest>& request,
                                         Opened done) {
    Device::BundleDownload::Request call{download.url, download.name, download.version, download.crc, download.open};
    Core::Ref<BundleWebRequest> watched(request);
    auto handle = Device::BundleDownload::Start(
        Cache(), std::move(call),
        Device::BundleDownload::Done::Unowned(
            [watched, done](Core::Shared<Stage::Bundle> bundle, const std::string& error) {
                // A request that is already gone does not stop the answer; only one that is alive
                // and aborted swallows it, as its abort handler answers instead.
                auto alive = watched.Lock();
                if (alive) {
                    if (alive->IsAborted()) return;
                    alive->MarkDone();
                }
                done(std::move(bundle), error);
            }));
    request->SetHandle(handle);
}

std::vector<std::uint32_t> DeviceBundlePlatform::CachedVersions(const std::string& name) {
    std::vector<std::uint32_t> versions;
    if (!Stage::BundleCache::IsValidName(name)) return versions;
    for (const auto& entry : Cache().Versions(name)) versions.push_back(entry.version);
    return versions;
}

// True tells that the name was valid, not that anything was cached under it.
bool DeviceBundlePlatform::ClearCachedVersions(const std::string& name) {
    if (!Stage::BundleCache::IsValidName(name)) return false;
    Cache().ClearAll(name);
    return true;
}

std::string DeviceBundlePlatform::CacheFolder() { return Cache().Root(); }

void DeviceBundlePlatform::SetCacheExpiry(std::int64_t seconds) {
    _expirySeconds = seconds;
    // Zero or less is recorded but removes nothing; 60 is passed on as 60000 milliseconds, for one
    // sweep per call.
    if (seconds <= 0) return;
    Cache().RemoveExpired(Stage::Time::UtcMilliseconds(), seconds * kMillisecondsPerSecond);
}

}  // namespace Quorlin::Game
