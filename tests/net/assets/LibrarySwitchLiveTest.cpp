#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>

#include "base/crypto/Crypto.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "base/files/Gzip.h"
#include "device/network/Http.h"
#include "framework/online/InternetChecker.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibrariesData.h"
#include "net/NetPorts.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/platform/DeviceBundlePlatform.h"
#include "net/server/GameRequestController.h"
#include "net/server/LiveServerFixture.h"
#include "net/server/libraryswitch/LibrarySwitchController.h"
#include "pack/LibraryPacker.h"
#include "player/save/ABTestData.h"
#include "player/save/PlayerData.h"
#include "stage/assets/BundleCache.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::uint32_t kHalfOfTwelveMebibytes = 6'291'456;

/// The confirm windows of the library check, with both buttons.
class SwitchWindows : public FakeServerWindows {
public:
    void OpenLibraryUpdateWindow(const std::string& title, const std::string&, const std::string& confirmLabel,
                                 const std::string& cancelLabel, Core::Callback<void()> onCancel,
                                 Core::Callback<void()> onConfirm, bool queued, bool) override {
        opened.push_back("libraryUpdate " + title + " [" + confirmLabel + "|" + cancelLabel + "]" +
                         (queued ? " queued" : ""));
        cancel = std::move(onCancel);
        confirm = std::move(onConfirm);
    }
    Core::Callback<void()> cancel, confirm;
};

/// The loading bar: the texts it showed when its special tracking started and ended.
class LoadingBar : public RecordingAssetsPorts {
public:
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> tracked) override {
        texts.push_back(tracked->GetCurrentProgressTextForLoadingScreen(tracked->GetCurrentProgressForLoadingScreen()));
        RecordingAssetsPorts::StartSpecialProgressTracking(std::move(tracked));
    }
    void StopSpecialProgressTracking() override {
        if (provider)
            texts.push_back(
                provider->GetCurrentProgressTextForLoadingScreen(provider->GetCurrentProgressForLoadingScreen()));
        RecordingAssetsPorts::StopSpecialProgressTracking();
    }
    std::vector<std::string> texts;
};

/// The library's stored settings and saved copy in the test's own folder.
class FolderLibraryPorts : public DefaultLibraryPorts {
public:
    FolderLibraryPorts(std::string folder, Core::Shared<Device::KeyValueStore> store)
        : _folder(std::move(folder)), _store(std::move(store)) {}
    std::string PersistentDataFolder() const override { return _folder; }
    Device::KeyValueStore& Store() const override { return *_store; }

private:
    std::string _folder;
    Core::Shared<Device::KeyValueStore> _store;
};

/// A bundle file of exactly `size` bytes.
std::string BundleOfSize(std::uint32_t size, const std::string& entry) {
    auto empty = Quorlin::Testing::ZipMaker().Add(entry, "").Build();
    return Quorlin::Testing::ZipMaker().Add(entry, std::string(size - empty.size(), 'x')).Build();
}

class LibrarySwitchLiveTest : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        libraryPorts = MakeShared<FolderLibraryPorts>(folder.File("data"), store);
        libraryPorts->SetShippedFolder(folder.Path());
        LibraryPorts::Set(libraryPorts);
        switchWindows = MakeShared<SwitchWindows>();
        NetPorts::ServerWindows = switchWindows;
        bar = MakeShared<LoadingBar>();
        AssetsPorts::Set(bar);
        cache = std::make_unique<Stage::BundleCache>(folder.File("bundles"));
        DeviceBundlePlatform::SetShippedFolder(folder.File("shipped"));
        _platform = std::make_unique<BundlePlatform::Override>(MakeShared<DeviceBundlePlatform>(cache.get()));
        WebAssetBundleLoadingManager::Reset();
        ShipTheSampleBundles();
        assets = GameAssetsController::Create();
    }
    void TearDown() override {
        GameRequestController::enableLibraryHackModeOnUpdate = false;
        GameRequestController::disableLibraryHackModeOnUpdate = false;
        GameRequestController::targetLibraryHackLibver.clear();
        GameRequestController::initLibverHackLibrary.clear();
        Core::InternetChecker::DebugInternetIsOn = true;
        Device::Http::SetLineCut(false);
        assets.Reset();
        _platform.reset();
        AssetsPorts::Reset();
        AssetsHelper::Reset();
        WebAssetBundleLoadingManager::Reset();
        LiveServerTest::TearDown();
    }
    /// Every bundle of the sample library counts as shipped, so only the bundles a test adds are
    /// fetched.
    void ShipTheSampleBundles() {
        std::string index = "{\"bundles\":[";
        bool first = true;
        for (const auto& bundle : library->CurrentData()->bundle) {
            index += (first ? "" : ",") +
                     fmt::format("{{\"id\":{},\"fileName\":\"{}\"}}", bundle->id, bundle->bundleFile().binary);
            first = false;
        }
        Core::Files::CreateFolder(folder.File("shipped"));
        Core::Files::Write(folder.File("shipped/BundlesCacheInfo.txt"), index + "]}");
        Core::Files::Write(folder.File("shipped/ClipsCacheInfo.txt"), "{\"Clips\":[]}");
        AssetsHelper::Reset();
        std::string error = "not answered";
        AssetsHelper::Init(AssetsHelper::InitDone::Unowned([&](const std::string& e) { error = e; }));
        Stage::Assets::WaitIdle();
        ASSERT_EQ(error, "");
    }
    /// The sample data set as a tree, to be changed and served.
    static Core::FieldTree SampleTree() {
        std::string error;
        return *Core::Json::ParseTree(SampleLibraryJson(), &error);
    }
    /// Adds a built-in bundle record whose file lies on the static host.
    void AddHostedBundle(Core::FieldTree& data, int id, const std::string& binary, const std::string& bytes,
                         std::uint32_t size, bool inBuild = true) {
        auto record = Core::FieldTree::MakeMap();
        record.Members()["id"] = Core::FieldTree(static_cast<std::int64_t>(id));
        record.Members()["title"] = Core::FieldTree("new-" + std::to_string(id));
        auto file = Core::FieldTree::MakeMap();
        file.Members()["version"] = Core::FieldTree(static_cast<std::int64_t>(1));
        file.Members()["crc"] = Core::FieldTree(fmt::format("{:08x}", Core::Crypto::Crc32(bytes)));
        file.Members()["binary"] = Core::FieldTree(binary);
        file.Members()["size"] = Core::FieldTree(static_cast<std::int64_t>(size));
        record.Members()["file"] = std::move(file);
        record.Members()["inBuild"] = Core::FieldTree(inBuild);
        data.Members()["bundle"].Items().push_back(std::move(record));
        if (!bytes.empty()) server->PutStaticFile(binary, bytes);
    }
    static std::string Serve(Core::FieldTree& data, const std::string& version) {
        data.Members()["version"] = Core::FieldTree(version);
        return Core::Json::WriteTree(data);
    }
    /// Runs the check to its end or until a window waits for the player.
    bool Check() {
        checked = false;
        auto windowsBefore = switchWindows->opened.size();
        controller->TryCheckAbTest(Core::Callback<void()>::Unowned([this] { checked = true; }));
        return Pump(windowsBefore);
    }
    bool Pump(std::size_t windowsBefore) {
        for (int i = 0; i < 600 && !checked && switchWindows->opened.size() == windowsBefore; ++i) {
            Device::Http::WaitIdle();
            Stage::Assets::WaitIdle();
            Frames(1, 0.05f);
        }
        return checked;
    }
    bool Sent(const std::string& method) const {
        auto methods = server->Methods();
        return std::find(methods.begin(), methods.end(), method) != methods.end();
    }

    Shared<FolderLibraryPorts> libraryPorts;
    Shared<SwitchWindows> switchWindows;
    Shared<LoadingBar> bar;
    std::unique_ptr<Stage::BundleCache> cache;
    Shared<GameAssetsController> assets;
    bool checked = false;

private:
    std::unique_ptr<BundlePlatform::Override> _platform;
};

TEST_F(LibrarySwitchLiveTest, ANewLibraryFetchesItsBundlesWithProgressAppliesAndSurvivesAnOfflineRestart) {
    auto data = SampleTree();
    AddHostedBundle(data, 900, "android/new-a-1111", BundleOfSize(kHalfOfTwelveMebibytes, "data/a.json"),
                    kHalfOfTwelveMebibytes);
    AddHostedBundle(data, 901, "android/new-b-2222", BundleOfSize(kHalfOfTwelveMebibytes, "data/b.json"),
                    kHalfOfTwelveMebibytes);
    auto url = server->ServeLibrary(Serve(data, "2.5.0"), "2.5.0");
    Start();
    ASSERT_TRUE(initDone);
    ASSERT_TRUE(Check());
    EXPECT_EQ(bar->texts, (std::vector<std::string>{"0.0MB / 12.0MB", "12.0MB / 12.0MB"}));
    EXPECT_EQ(library->CurrentData()->version, "2.5.0");
    EXPECT_EQ(library->CurrentUrl(), url);
    EXPECT_EQ(cache->Versions("new-a-1111").size(), 1u);
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);

    // Offline, the next start reads the applied library back from its local copy.
    Quit();
    Core::InternetChecker::DebugInternetIsOn = false;
    library.Reset();
    libraryPorts->SetLibVersionCode(1);  // this version of the app restored its shipped library before
    library = MakeShared<GameLibraryController>();
    bool loaded = false;
    library->LoadDataFromLocal(Core::Callback<void()>::Unowned([&] { loaded = true; }));
    for (int i = 0; i < 50 && !loaded; ++i) Frames(1, 0.05f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(library->CurrentData()->version, "2.5.0");
    EXPECT_TRUE(assets->CheckBundleIsInCache(BundleLibrary::Instance()->GetItem(901)));
}

TEST_F(LibrarySwitchLiveTest, AFailedBundleDownloadOffersRetryOrTryLater) {
    auto data = SampleTree();
    AddHostedBundle(data, 900, "android/missing-3333", "", 1000);  // named, never put on the host
    server->ServeLibrary(Serve(data, "2.6.0"), "2.6.0");
    Start();
    EXPECT_FALSE(Check());
    ASSERT_FALSE(switchWindows->opened.empty());
    const auto& window = switchWindows->opened.back();
    EXPECT_NE(window.find('|'), std::string::npos) << window;
    EXPECT_NE(window.find(" queued"), std::string::npos) << window;
    auto before = switchWindows->opened.size();
    switchWindows->cancel();  // retry: the same candidate again, the same window again
    EXPECT_FALSE(Pump(before));
    EXPECT_EQ(switchWindows->opened.size(), before + 1);
    switchWindows->confirm();  // try later: the library in use stays
    EXPECT_TRUE(Pump(switchWindows->opened.size()));
    EXPECT_EQ(library->CurrentUrl(), "sample");
    EXPECT_TRUE(bar->provider == nullptr);
}

TEST_F(LibrarySwitchLiveTest, ALibraryWithALevelLackingFilesIsRefusedAndPlayGoesOn) {
    auto data = SampleTree();
    data.Members()["level"].Items().front().Members()["files"] = Core::FieldTree::MakeList();
    server->ServeLibrary(Serve(data, "2.7.0"), "2.7.0");
    Start();
    EXPECT_TRUE(Check());
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find("downloaded lib data is not valid! version: 2.7.0, checksum: ") !=
                                      std::string::npos;
                           }),
              errors.end());
    EXPECT_EQ(library->CurrentUrl(), "sample");
    EXPECT_TRUE(switchWindows->opened.empty() ||
                switchWindows->opened.back().find("libraryUpdate") == std::string::npos);
}

TEST_F(LibrarySwitchLiveTest, ALibraryThatPassesValidationButFailsToApplyCountsAsInvalid) {
    auto data = SampleTree();
    // Bundle checksums are not validated, but reading one that is not hexadecimal fails the apply.
    data.Members()["bundle"].Items().front().Members()["file"].Members()["crc"] = Core::FieldTree(std::string("zz"));
    server->ServeLibrary(Serve(data, "2.9.0"), "2.9.0");
    Start();
    EXPECT_TRUE(Check());
    auto logged = [this](const char* part) {
        return std::any_of(errors.begin(), errors.end(),
                           [part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("library data is refused: "));  // it passed validation and failed to apply
    EXPECT_TRUE(logged("downloaded lib data is not valid! version: 2.9.0"));
    EXPECT_EQ(library->CurrentUrl(), "sample");
    EXPECT_NE(library->CurrentData()->version, "2.9.0");
    EXPECT_TRUE(switchWindows->opened.empty());  // no retry is offered for it
}

TEST_F(LibrarySwitchLiveTest, AFittingAbTestIsEnteredWithAbStart) {
    auto data = SampleTree();
    server->PutStaticFile("library/ab-7.txt", Serve(data, "3.0.0-b"));
    server->StartAbTest(7, "3.0.0-b", "library/ab-7.txt", "b", "[]");
    Start();
    ASSERT_TRUE(Check());
    EXPECT_TRUE(Sent("ab.startV3"));
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Ab);
    EXPECT_EQ(player->GetData()->adTestData->id, 7);
    EXPECT_EQ(library->CurrentData()->version, "3.0.0-b");
}

TEST_F(LibrarySwitchLiveTest, EveryFittingTestGoesOutInOneAbStartAndAnAnswerWithoutATestAddsNothing) {
    auto data = SampleTree();
    auto mainUrl = server->ServeLibrary(Serve(data, "2.4.0"), "2.4.0", true);
    // Neither test has a variant, so the server enters neither and answers abId 0.
    server->PatchKnobs(R"({"abTesting": [{"id": 8, "library": []}, {"id": 9, "library": []}]})");
    Start();
    ASSERT_TRUE(Check());
    const auto requests = server->Requests();
    auto abStart = std::find_if(requests.begin(), requests.end(), [](const std::string& line) {
        return line.find("\"ab.startV3\"") != std::string::npos;
    });
    ASSERT_NE(abStart, requests.end());
    EXPECT_NE(abStart->find("[8,9]"), std::string::npos) << *abStart;
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    EXPECT_EQ(player->GetData()->adTestData->id, 0);
    EXPECT_EQ(library->CurrentUrl(), mainUrl);
}

TEST_F(LibrarySwitchLiveTest, AnAbTestWithoutExitTargetingCannotBeKept) {
    auto data = SampleTree();
    auto mainUrl = server->ServeLibrary(Serve(data, "2.4.0"), "2.4.0", true);
    server->PatchKnobs(R"({"abTesting": [{"id": 7, "available": true, "targeting": [], "exitTargeting": [],
        "library": [{"version": "3.0.0-b", "overrideVersion": "", "url": "library/ab-7.txt", "name": "b"}]}]})");
    Start();
    player->SetAbLibraryMode(7, "3.0.0-b", "track", "b");
    ASSERT_TRUE(Check());
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    EXPECT_EQ(player->GetData()->adTestData->id, 0);
    EXPECT_EQ(library->CurrentUrl(), mainUrl);
    EXPECT_FALSE(Sent("ab.startV3"));  // nor is it entered again: its empty exit targeting passes
}

TEST_F(LibrarySwitchLiveTest, AnAbVariantWithANewVersionIsFetchedAndRecordedWithMainAsItsFallback) {
    auto data = SampleTree();
    auto mainUrl = server->ServeLibrary(Serve(data, "2.4.0"), "2.4.0", true);
    // The item's exit targeting is one that fails, so the player stays in the test.
    server->StartAbTest(7, "3.1.0-b", "library/ab-7-new.txt", "b");
    Start();
    player->SetAbLibraryMode(7, "3.0.0-b", "track", "b");

    // The new variant is not on the host yet: the retry-or-ignore window, and "try later" takes Main.
    EXPECT_FALSE(Check());
    switchWindows->confirm();
    EXPECT_TRUE(Pump(switchWindows->opened.size()));
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    EXPECT_EQ(library->CurrentUrl(), mainUrl);

    server->PutStaticFile("library/ab-7-new.txt", Serve(data, "3.1.0-b"));
    player->SetAbLibraryMode(7, "3.0.0-b", "track", "b");
    ASSERT_TRUE(Check());
    EXPECT_EQ(library->CurrentData()->version, "3.1.0-b");
    EXPECT_EQ(library->CurrentUrl(), "library/ab-7-new.txt");
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Ab);
    EXPECT_EQ(player->GetData()->adTestData->id, 7);
    EXPECT_EQ(player->GetData()->adTestData->libver, "3.1.0-b");
    EXPECT_EQ(player->GetData()->adTestData->track, "track");
    EXPECT_FALSE(Sent("ab.startV3"));  // already in the test: nothing to enter
}

TEST_F(LibrarySwitchLiveTest, TheDeveloperOverrideTakesTheNextLibraryAndKeepsHackModeUntilDisabled) {
    auto data = SampleTree();
    auto mainUrl = server->ServeLibrary(Serve(data, "2.4.0"), "2.4.0", true);
    server->PutStaticFile("library/dev.txt", Serve(data, "9.9.0-dev"));
    server->PatchKnobs(R"({"library": {"next": {"url": "library/dev.txt"}}})");
    GameRequestController::enableLibraryHackModeOnUpdate = true;
    GameRequestController::targetLibraryHackLibver = "9.9.0-dev";
    GameRequestController::initLibverHackLibrary = "2.4.0";
    Start();
    const auto requests = server->Requests();
    auto init = std::find_if(requests.begin(), requests.end(),
                             [](const std::string& line) { return line.find("\"initV3\"") != std::string::npos; });
    ASSERT_NE(init, requests.end());
    EXPECT_NE(init->find("9.9.0-dev"), std::string::npos) << "the target version is asked for as the next library";

    ASSERT_TRUE(Check());
    EXPECT_EQ(library->CurrentData()->version, "9.9.0-dev");
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Hack);
    EXPECT_EQ(player->GetCurrentLibver(), "9.9.0-dev");
    // The overrides act once.
    EXPECT_FALSE(GameRequestController::enableLibraryHackModeOnUpdate);
    EXPECT_EQ(GameRequestController::targetLibraryHackLibver, "");
    EXPECT_EQ(GameRequestController::initLibverHackLibrary, "");

    // A later check keeps Hack mode on the library it runs...
    server->PatchKnobs(R"({"library": {"current": {"url": "library/dev.txt"}}})");
    Quit();
    Start();
    ASSERT_TRUE(Check());
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Hack);
    EXPECT_EQ(library->CurrentUrl(), "library/dev.txt");
    // ...until the developer turns it off: back to the main library.
    GameRequestController::disableLibraryHackModeOnUpdate = true;
    ASSERT_TRUE(Check());
    EXPECT_EQ(player->GetCurrentLibraryMode(), Player::LibraryMode::Main);
    EXPECT_EQ(library->CurrentUrl(), mainUrl);
    EXPECT_FALSE(GameRequestController::disableLibraryHackModeOnUpdate);
}

TEST_F(LibrarySwitchLiveTest, AnAppOlderThanTheLibraryGateGetsADeclinableWindow) {
    server->GateVersions("", "999.0.0.0");  // the game is "1.0.0.1"
    Start();
    EXPECT_FALSE(Check());
    ASSERT_EQ(switchWindows->opened.size(), 1u);
    EXPECT_NE(switchWindows->opened[0].find(" queued"), std::string::npos);
    switchWindows->cancel();  // declined: the start goes on without any library check
    EXPECT_TRUE(checked);
    EXPECT_FALSE(Sent("ab.startV3"));
    EXPECT_EQ(application->quits, 0);
}

TEST_F(LibrarySwitchLiveTest, UnshippedChaptersDownloadInTheBackgroundPauseOfflineAndPlayOffline) {
    auto data = SampleTree();
    AddHostedBundle(data, 910, "android/chapter-x-4444", BundleOfSize(4096, "data/x.json"), 4096, false);
    AddHostedBundle(data, 911, "android/chapter-y-5555", BundleOfSize(4096, "data/y.json"), 4096, false);
    server->ServeLibrary(Serve(data, "2.8.0"), "2.8.0");
    Start();
    ASSERT_TRUE(Check());
    ASSERT_EQ(library->CurrentData()->version, "2.8.0");
    for (int id : {910, 911}) assets->AssetsForDownload()[id] = GameAssetsController::STATE_WAITING;

    auto manager = AssetsManager::Create();
    std::vector<bool> ends;
    manager->OnAllAssetsLoaded.Add(manager.Get(), [&](bool all) { ends.push_back(all); });
    manager->DownloadIsPaused = false;
    manager->UpdateAssets();
    manager->HandleInternetStatusChanged(false);  // the first download finishes, nothing follows
    for (int i = 0; i < 100 && manager->IsDownloading(); ++i) {
        Device::Http::WaitIdle();
        Frames(1, 0.05f);
    }
    EXPECT_EQ(manager->UpdatedCount(), 1);
    manager->HandleInternetStatusChanged(true);
    for (int i = 0; i < 100 && ends.empty(); ++i) {
        Device::Http::WaitIdle();
        Frames(1, 0.05f);
    }
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    EXPECT_EQ(manager->UpdatedCount(), 2);

    // Offline the chapter opens from the cache.
    Device::Http::SetLineCut(true);
    Core::InternetChecker::DebugInternetIsOn = false;
    auto factory = assets->GetAssetFactory(BundleLibrary::Instance()->GetItem(911));
    for (int i = 0; i < 20 && !factory->BundleIsReady(); ++i) Frames(1, 0.05f);
    EXPECT_TRUE(factory->BundleIsReady());
    manager->Clear();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
