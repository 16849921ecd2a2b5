#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibData.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "net/assets/AssetsController.h"
#include "net/assets/AssetsPorts.h"
#include "net/assets/FontFallbacks.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "net/assets/loading/WebAssetBundleLoadingManager.h"
#include "net/assets/platform/AssetsHelper.h"
#include "net/assets/platform/BundlePlatform.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/assets_ZipMaker.h"

namespace Quorlin::Game::Testing {

/// A zip bundle holding one data entry, so that it opens.
inline std::string SmallBundleBytes(const std::string& entry = "data/Thing.json") {
    return Quorlin::Testing::ZipMaker().Add(entry, "{}").Build();
}

/// The machine as the asset code sees it, held in memory: downloads wait until a test answers
/// them, the cache is a map of names to versions, shipped files are a map of paths to bytes.
class FakeBundlePlatform : public BundlePlatform {
public:
    struct Pending {
        Download download;
        Core::Shared<BundleWebRequest> request;
        Opened done;
    };

    std::string ShippedFolder() override { return "/shipped"; }
    void OpenShippedBundle(const std::string& path, const std::string& name, Opened done) override {
        ++shippedOpens;
        auto found = shipped.find(path);
        std::string error;
        Core::Shared<Stage::Bundle> bundle;
        if (found != shipped.end())
            bundle = Stage::Bundle::OpenMemory(found->second, name, error);
        else
            error = "no file " + path;
        Stage::Assets::RunInBackground([bundle, error, done]() -> std::function<void()> {
            return [bundle, error, done] { done(bundle, error); };
        });
    }
    void ReadShippedText(const std::string& path, TextRead done) override {
        auto found = shipped.find(path);
        std::optional<std::string> text;
        if (found != shipped.end()) text = found->second;
        done(text);
    }
    bool CacheIsReady() override { return ready; }
    void StartDownload(const Download& download, const Core::Shared<BundleWebRequest>& request, Opened done) override {
        ++started;
        auto cached = cache.find(download.name);
        if (cached != cache.end() && cached->second == download.version) {
            AnswerWith(download, request, done, {});
            return;
        }
        pending.push_back({download, request, done});
    }
    std::vector<std::uint32_t> CachedVersions(const std::string& name) override {
        auto found = cache.find(name);
        if (found == cache.end()) return {};
        return {found->second};
    }
    bool ClearCachedVersions(const std::string& name) override {
        cleared.push_back(name);
        cache.erase(name);
        return true;
    }
    std::string CacheFolder() override { return cacheFolder; }
    void SetCacheExpiry(std::int64_t seconds) override { expiry = seconds; }
    std::int64_t CacheExpiry() override { return expiry; }

    /// Answers the oldest waiting download (or the one at `index`).
    void Succeed(std::size_t index = 0) {
        auto item = Take(index);
        if (!item.request->IsAborted()) {
            cache[item.download.name] = item.download.version;
            AnswerWith(item.download, item.request, item.done, {});
        }
    }
    void Fail(std::size_t index = 0, const std::string& error = "HTTP error 404") {
        auto item = Take(index);
        if (!item.request->IsAborted()) item.done(nullptr, error);
    }
    /// Answers every waiting download, those started meanwhile too.
    void SucceedAll() {
        while (!pending.empty()) Succeed();
    }

    std::map<std::string, std::string> shipped;
    std::map<std::string, std::uint32_t> cache;
    std::vector<std::string> cleared;
    std::vector<Pending> pending;
    std::string cacheFolder;
    std::int64_t expiry = 0;
    bool ready = true;
    int started = 0;
    int shippedOpens = 0;

private:
    Pending Take(std::size_t index) {
        EXPECT_LT(index, pending.size());
        auto item = pending.at(index);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    static void AnswerWith(const Download& download, const Core::Shared<BundleWebRequest>& request, const Opened& done,
                           const std::string& error) {
        request->MarkDone();
        if (!download.open) {
            done(nullptr, error);
            return;
        }
        std::string openError;
        auto bundle = Stage::Bundle::OpenMemory(SmallBundleBytes(), download.name, openError);
        done(bundle, openError);
    }
};

/// The views as the asset code sees them: alerts wait for the test to close them.
class RecordingAssetsPorts : public IAssetsPorts {
public:
    void OpenAlert(Core::Callback<void()> onClosed, bool queued) override {
        alertsQueued = alertsQueued && queued;
        alerts.push_back(std::move(onClosed));
    }
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> tracked) override {
        ++trackingStarts;
        provider = std::move(tracked);
    }
    void StopSpecialProgressTracking() override {
        ++trackingStops;
        provider.Reset();
    }
    void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone) override { onDone(); }
    bool IsAppClosed() const override { return closed; }

    void CloseAlert() {
        ASSERT_FALSE(alerts.empty());
        auto callback = alerts.front();
        alerts.erase(alerts.begin());
        callback();
    }

    std::vector<Core::Callback<void()>> alerts;
    bool alertsQueued = true;
    Core::Shared<ILoadingScreenProgressProvider> provider;
    int trackingStarts = 0;
    int trackingStops = 0;
    bool closed = false;
};

inline Core::Shared<BundleLibItem> MakeBundle(std::int32_t id, const std::string& binary, std::uint32_t size = 0,
                                              const std::string& crc = "1a2b3c4d", std::uint32_t version = 1) {
    auto item = Core::MakeShared<BundleLibItem>();
    item->id = id;
    item->title = "bundle" + std::to_string(id);
    item->file.binary = binary;
    item->file.crc = crc;
    item->file.size = size;
    item->file.version = version;
    item->PostLoad();
    return item;
}

/// A world with a started frame hub, the fake platform and recording ports in place, and the
/// process-wide asset state forgotten before and after.
class AssetsTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        platform = Core::MakeShared<FakeBundlePlatform>();
        _override = std::make_unique<BundlePlatform::Override>(platform);
        ports = Core::MakeShared<RecordingAssetsPorts>();
        AssetsPorts::Set(ports);
        ResetProcessState();
    }
    void TearDown() override {
        ResetProcessState();
        AssetsPorts::Reset();
        _override.reset();
        HubTest::TearDown();
    }
    static void ResetProcessState() {
        Stage::Assets::WaitIdle();
        Stage::Assets::UnloadAll();
        WebAssetBundleLoadingManager::Reset();
        AssetsHelper::Reset();
        FontFallbacks::Reset();
        if (auto bundles = BundleLibrary::Instance()) bundles->Clear();
        if (auto control = ControlLibrary::Instance()) control->Clear();
    }

    /// Ships these bundle file paths (id, path) with the app and reads the indexes.
    void Ship(const std::vector<std::pair<int, std::string>>& bundles) {
        std::string json = "{\"bundles\":[";
        for (std::size_t i = 0; i < bundles.size(); ++i)
            json += (i ? "," : "") + std::string("{\"id\":") + std::to_string(bundles[i].first) + ",\"fileName\":\"" +
                    bundles[i].second + "\"}";
        json += "]}";
        platform->shipped["/shipped/BundlesCacheInfo.txt"] = json;
        platform->shipped["/shipped/ClipsCacheInfo.txt"] = "{\"Clips\":[]}";
        std::string error = "not answered";
        AssetsHelper::Init(AssetsHelper::InitDone::Unowned([&error](const std::string& e) { error = e; }));
        Pump();
        ASSERT_EQ(error, "");
    }
    /// Puts the file of a shipped bundle where the shipped loader opens it.
    void ShipFile(const std::string& localName, const std::string& bytes = SmallBundleBytes()) {
        platform->shipped["/shipped/" + localName] = bytes;
    }
    /// Makes these records the content library's bundles.
    void LoadBundles(const std::vector<Core::Shared<BundleLibItem>>& bundles) {
        LibraryList::Instance();
        LibrariesData data;
        data.bundle = bundles;
        BundleLibrary::Instance()->Load(data);
    }
    void LoadControl(const ControlClient& client) {
        LibraryList::Instance();
        LibrariesData data;
        data.control = Core::MakeShared<ControlLibData>();
        data.control->client = client;
        ControlLibrary::Instance()->Load(data);
    }
    static void Pump() { Stage::Assets::WaitIdle(); }
    /// Whether an error line containing `part` was logged.
    bool Logged(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Core::Shared<FakeBundlePlatform> platform;
    Core::Shared<RecordingAssetsPorts> ports;

private:
    std::unique_ptr<BundlePlatform::Override> _override;
};

/// The asset layer over an in-memory platform that ships nothing, for features whose bundles all
/// come from the web: set up when made (the asset helper initialised), and every asset cache and
/// override released when it goes. A test's asset controller is disposed before it.
class WebBundleStage {
public:
    WebBundleStage() : platform(Core::MakeShared<FakeBundlePlatform>()), _override(platform) {
        platform->shipped["/shipped/BundlesCacheInfo.txt"] = R"({"bundles":[]})";
        platform->shipped["/shipped/ClipsCacheInfo.txt"] = R"({"Clips":[]})";
        AssetsHelper::Reset();
        initError = "not answered";
        AssetsHelper::Init(AssetsHelper::InitDone::Unowned([this](const std::string& e) { initError = e; }));
        Stage::Assets::WaitIdle();
    }
    ~WebBundleStage() {
        Stage::Assets::WaitIdle();
        Stage::Assets::UnloadAll();
        WebAssetBundleLoadingManager::Reset();
        AssetsHelper::Reset();
        AssetsPorts::Reset();
    }
    WebBundleStage(const WebBundleStage&) = delete;
    WebBundleStage& operator=(const WebBundleStage&) = delete;

    Core::Shared<FakeBundlePlatform> platform;
    /// What the asset helper's start-up answered: empty when it started.
    std::string initError;

private:
    BundlePlatform::Override _override;
};

}  // namespace Quorlin::Game::Testing
