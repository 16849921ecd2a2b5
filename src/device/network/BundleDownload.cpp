#include "device/network/BundleDownload.h"

#include <fmt/format.h>

#include "device/DataFolder.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleCache.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {
namespace {

constexpr const char* CacheFolder = "bundles";

void Finish(const std::string& path, const BundleDownload::Request& request, const BundleDownload::Done& done) {
    if (!request.open) {
        done(nullptr, {});
        return;
    }
    std::string error;
    auto bundle = Stage::Bundle::OpenFile(path, request.name, error);
    done(bundle, error);
}

}  // namespace

Stage::BundleCache& BundleDownload::Cache() {
    static Stage::BundleCache cache(DataFolder::File(CacheFolder));
    return cache;
}

HttpHandle BundleDownload::Start(Request request, Done done) {
    return Start(Cache(), std::move(request), std::move(done));
}

HttpHandle BundleDownload::Start(Stage::BundleCache& cache, Request request, Done done) {
    if (!Stage::BundleCache::IsValidName(request.name)) {
        done(nullptr, fmt::format("bundle '{}': not a valid bundle name", request.name));
        return {};
    }
    if (auto path = cache.Find(request.name, request.version, request.crc, Stage::Time::UtcMilliseconds())) {
        Finish(*path, request, done);
        return {};
    }
    auto call = HttpRequest::Get(request.url).Timeout(request.timeoutSeconds);
    return Http::Send(
        std::move(call),
        Http::Done::Unowned([&cache, request = std::move(request), done](const HttpResponse& response) {
            if (!response.Ok()) {
                done(nullptr, fmt::format("bundle '{}': download failed: {}", request.name, response.error));
                return;
            }
            auto now = Stage::Time::UtcMilliseconds();
            auto error = cache.Store(request.name, request.version, request.crc, response.text, now);
            if (!error.empty()) {
                done(nullptr, error);
                return;
            }
            Finish(cache.Find(request.name, request.version, request.crc, now).value_or(std::string()), request, done);
        }));
}

}  // namespace Quorlin::Device
