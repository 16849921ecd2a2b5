/*
 * Checks how the assets controller finds one factory for each bundle record, and when it opens a
 * shipped file, starts a download, retries or forgets the factory. The fixture ships main UI
 * bundle 4, so that one is local, while the other records go to the fake platform and wait there
 * for Succeed or Fail. Local opening and asset loads finish inside Pump, which is why some checks
 * need it first. Cache deletion, atlas requests and the shipped indexes are covered too; the index
 * test uses the base fixture because it has to run Init itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/LogCapture.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/Process.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/factories/AssetFactory.h"
#include "stage/assets_PngMaker.h"
#include "stage/render/textures/Atlas.h"

namespace Quorlin::Game::Testing {
namespace {

namespace fs = std::filesystem;

class ControllerTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        controller = AssetsController::Create();
        // The index holds the full path with its suffix, while the file is stored under a name
        // without it: android/main-ui-ab12 belongs to bundles_android_main-ui.
        Ship({{4, "android/main-ui-ab12"}});
        ShipFile("bundles_android_main-ui");
    }

    Core::Shared<AssetsController> controller;
};

TEST_F(ControllerTest, ABundleKeepsOneFactoryUntilItIsDestroyed) {
    auto record = MakeBundle(8, "android/chapter-2-ee44");
    auto first = controller->GetAssetFactory(record);
    EXPECT_EQ(controller->GetAssetFactory(record), first);
    EXPECT_EQ(controller->TryGetFactoryInCache(record), first);
    controller->DestroyAssetFactory(first, true);
    EXPECT_FALSE(controller->TryGetFactoryInCache(record));
    // The first factory is still held here, so the new one cannot reuse its address and the
    // comparison means something.
    EXPECT_NE(controller->GetAssetFactory(record), first);
    EXPECT_THROW(controller->GetAssetFactory(nullptr), std::invalid_argument);
}

TEST_F(ControllerTest, AShippedBundleNeverTouchesTheNetworkAndTheIndexIsCaseSensitive) {
    auto shipped = controller->GetAssetFactory(MakeBundle(4, "android/main-ui-ab12"));
    Pump();
    EXPECT_TRUE(shipped->BundleIsReady());
    EXPECT_EQ(platform->started, 0);
    EXPECT_EQ(controller->LocalFactoryCount(), 1u);

    // Differs from the shipped path in letter case alone. The index does not match it, so a
    // download starts as soon as the factory is asked for, without a Pump.
    controller->GetAssetFactory(MakeBundle(40, "Android/Main-UI-ab12"));
    EXPECT_EQ(platform->started, 1);
    EXPECT_EQ(controller->WebFactoryCount(), 1u);
}

TEST_F(ControllerTest, AWebBundleIsTriedTwiceThenForgotten) {
    Core::InternetChecker::DebugInternetIsOn = false;  // offline: the first failure is not logged
    auto record = MakeBundle(8, "android/chapter-2-ee44");
    auto factory = controller->GetAssetFactory(record);
    int toldOfFailure = 0;
    factory->HandleOnBundleError(IAssetFactory::Handler::Unowned([&] { ++toldOfFailure; }));
    platform->Fail();
    EXPECT_EQ(platform->pending.size(), 1u);  // the retry went out at once
    EXPECT_FALSE(Logged("Download error: uri=android/chapter-2-ee44"));
    EXPECT_FALSE(Logged("attempts were used")) << "the retry's own failure is still to come";
    EXPECT_EQ(controller->TryGetFactoryInCache(record), factory);
    platform->Fail();
    // One subscription gets one answer, although two attempts failed.
    EXPECT_EQ(toldOfFailure, 1);
    EXPECT_TRUE(Logged("2 attempts were used to download bundle id=8"));
    EXPECT_FALSE(controller->TryGetFactoryInCache(record));
    EXPECT_TRUE(factory->BundleIsError());  // still failed for those who hold it
    EXPECT_NE(controller->GetAssetFactory(record), factory);
    // Two attempts for the first factory and one for its replacement: 2 + 1 = 3.
    EXPECT_EQ(platform->started, 3);
    // The switch is global and outlives the test, so it has to be put back for the tests that
    // follow.
    Core::InternetChecker::DebugInternetIsOn = true;
}

TEST_F(ControllerTest, AWebBundleThatFailsOnceAndThenLoadsServesItsWaiters) {
    auto factory = controller->GetAssetFactory(MakeBundle(8, "android/chapter-2-ee44"));
    int ready = 0;
    // Subscribed before the first failure. The handler has to survive it, because the retry serves
    // the same factory.
    factory->HandleOnBundleReady(IAssetFactory::Handler::Unowned([&] { ++ready; }));
    platform->Fail();
    platform->Succeed();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(factory->BundleIsReady());
    EXPECT_FALSE(factory->BundleIsError());
}

TEST_F(ControllerTest, AnyCachedVersionCountsAndServerNamesMustBePlain) {
    // The cache is keyed by the last part of the path. The entry holds 1 and the record is made
    // with 7, and the bundle still counts as cached.
    platform->cache["chapter-2-ee44"] = 1;
    EXPECT_TRUE(controller->CheckBundleIsInCache(MakeBundle(8, "android/chapter-2-ee44", 0, "1a2b3c4d", 7)));
    EXPECT_FALSE(controller->CheckBundleIsInCache(MakeBundle(9, "")));
    EXPECT_TRUE(Logged("Не задан файл в бандле id9"));

    Quorlin::Testing::LogCapture log;
    // As folder names, ".." would mean the parent of the cache folder and "." the folder itself,
    // so neither may reach the platform's clear call. Each is refused, and the warning names the
    // asset.
    for (auto path : {"android/..", "x/."}) controller->DeleteBundleFromCache(MakeBundle(10, path));
    EXPECT_TRUE(platform->cleared.empty());
    EXPECT_TRUE(log.Has(Core::LogType::Warning, "DeleteFromCache error. Asset: .."));
    controller->DeleteBundlesFromCache({MakeBundle(8, "android/chapter-2-ee44")});
    EXPECT_EQ(platform->cleared, (std::vector<std::string>{"chapter-2-ee44"}));
    EXPECT_FALSE(controller->CheckBundleIsInCache(MakeBundle(8, "android/chapter-2-ee44")));
}

TEST_F(ControllerTest, TheManualCleanUpKeepsOnlyTheNamedFolders) {
    // The process id keeps test runs that go on at the same time out of each other's folders. The
    // removal that follows clears what an earlier run with the same id may have left.
    auto root = fs::temp_directory_path() / ("lumora-cache-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (auto name : {"main-ui-ab12", "old-ui-0001", "chapter-2-ee44"}) {
        fs::create_directories(root / name);
        std::ofstream(root / name / "1-00000000.bundle") << "x";
    }
    std::ofstream(root / "loose.txt") << "files beside the folders stay";
    platform->cacheFolder = root.string();
    // The exception is given with a .bundle extension and the folder has none, so the extension
    // must be dropped before names are compared: main-ui-ab12.bundle protects main-ui-ab12.
    controller->DeleteBundlesFromCacheManuallyWithExceptions({MakeBundle(4, "android/main-ui-ab12.bundle")});
    EXPECT_TRUE(fs::exists(root / "main-ui-ab12"));
    EXPECT_FALSE(fs::exists(root / "old-ui-0001"));
    EXPECT_FALSE(fs::exists(root / "chapter-2-ee44"));
    EXPECT_TRUE(fs::exists(root / "loose.txt"));
    // An empty list protects nothing, so the folder spared a moment ago goes as well.
    controller->DeleteBundlesFromCacheManuallyWithExceptions({});
    EXPECT_FALSE(fs::exists(root / "main-ui-ab12"));
    fs::remove_all(root);
}

TEST_F(ControllerTest, AnAtlasAskedForEarlyIsDeliveredWhenAFactoryPreloadBringsIt) {
    // Replaces the file that SetUp shipped with one that holds an atlas. This has to come before
    // the factory opens the bundle.
    ShipFile("bundles_android_main-ui",
             Quorlin::Testing::ZipMaker()
                 .Add("atlases/ui.atlas.json",
                      R"({"pages":["ui_0.png"],"sprites":{"kit/dot":{"page":0,"x":0,"y":0,"w":2,"h":2}}})")
                 .Add("atlases/ui_0.png", Quorlin::Testing::SolidPng(2, 2, 0xff0000ff))
                 .Build());
    // Atlas tracking is on once this process has run; the request below relies on it.
    controller->CreateInitProcess()->Execute();
    ASSERT_TRUE(controller->IsSpriteAtlasTracking());
    std::vector<std::string> delivered;
    // No factory has been asked for yet, so the request has to wait until a preload brings an
    // atlas of that name.
    controller->RequestSpriteAtlas(
        "ui", AssetsController::AtlasCallback::Unowned([&](auto atlas) { delivered.push_back(atlas->Name()); }));
    auto factory = controller->GetLocalAssetFactory("android/main-ui-ab12");
    factory->PreloadAllAtlases(IAssetFactory::Handler::Unowned([] {}));
    Pump();
    EXPECT_EQ(delivered, (std::vector<std::string>{"ui"}));
    EXPECT_TRUE(controller->GetSpriteFromAtlasByName("ui", "kit/dot"));
    EXPECT_TRUE(factory->GetSprite("kit/dot"));
    EXPECT_FALSE(controller->GetSpriteFromAtlasByName("other", "kit/dot"));
    // Drops the tracked atlases together with the local factories, so a sprite found just before
    // is gone afterwards.
    controller->CleanUp();
    EXPECT_FALSE(controller->GetSpriteFromAtlasByName("ui", "kit/dot"));
    EXPECT_EQ(controller->LocalFactoryCount(), 0u);
}

TEST_F(AssetsTest, TheShippedIndexesAreReadOnceAndBothAreRequired) {
    EXPECT_THROW(AssetsHelper::CheckReady(), std::logic_error);
    platform->shipped["/shipped/BundlesCacheInfo.txt"] = R"({"bundles":[{"id":3,"fileName":"android/level-4d17"}]})";
    std::vector<std::string> answers;
    // A missing index is reported as text through the callback, not thrown. The answer arrives
    // before Init returns.
    AssetsHelper::Init(AssetsHelper::InitDone::Unowned([&](const std::string& error) { answers.push_back(error); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].find("'ClipsCacheInfo.txt' is not found in StreamingAssets!"), std::string::npos);
    // Init may run once, even when that run failed; a second call throws until Reset.
    EXPECT_THROW(AssetsHelper::Init(AssetsHelper::InitDone::Unowned([](auto) {})), std::logic_error);

    AssetsHelper::Reset();
    platform->shipped["/shipped/ClipsCacheInfo.txt"] =
        R"({"Clips":[{"id":5,"startFileName":"intro_a.mp4","finishFileName":"intro_b.mp4"}]})";
    AssetsHelper::Init(AssetsHelper::InitDone::Unowned([&](const std::string& error) { answers.push_back(error); }));
    EXPECT_EQ(answers.back(), "");
    EXPECT_TRUE(AssetsHelper::CheckUrlInStreamingAssets("android/level-4d17"));
    EXPECT_FALSE(AssetsHelper::CheckUrlInStreamingAssets("android/LEVEL-4d17"));
    EXPECT_FALSE(AssetsHelper::CheckUrlInStreamingAssets(""));
    EXPECT_TRUE(AssetsHelper::CheckUrlInStreamingAssets("intro_b.mp4", true, false));
    std::string file;
    // Clips can be looked up by id as well as by file name. Clip 5 has two files, and with these
    // flags the start file comes back; id 4 is not in the index and gives false.
    EXPECT_TRUE(AssetsHelper::TryGetUrlInStreamingAssets(5, true, true, file));
    EXPECT_EQ(file, "intro_a.mp4");
    EXPECT_FALSE(AssetsHelper::TryGetUrlInStreamingAssets(4, false, false, file));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
