/*
 * Pins down the rules of a single asset factory: when its handlers run, which ways of loading may
 * be combined, and what is left after disposal. Tests end the bundle download by hand through the
 * platform and then call Pump to let asset loads finish, so each state in between can be
 * inspected. Broken rules surface as exceptions, whose full text is compared through ErrorOf. The
 * loader stays in the fixture, which lets a test request the same bundle again after a failure.
 */
#include <gtest/gtest.h>

#include "net/assets/AssetsFixture.h"
#include "net/assets/factories/AssetFactory.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "net/assets/loading/WebAssetBundleLoader.h"

namespace Quorlin::Game::Testing {
namespace {

class FactoryTest : public AssetsTest {
protected:
    /// A web factory over a fresh loader whose download waits in the fake platform.
    Core::Shared<AssetFactory> StartFactory() {
        // Each call replaces the loader member, so a later retry through it reaches the newest
        // factory only.
        loader = Core::MakeShared<WebAssetBundleLoader>(MakeBundle(9, "android/nine-cc33"));
        auto factory = AssetFactory::Create(loader);
        // Requested after the factory has been given the loader, so no outcome can arrive before
        // there is a factory to hear of it.
        loader->ProcessRequest(true);
        return factory;
    }
    // Returns the exception's text so that whole messages can be compared. An action that throws
    // nothing gives "no error", which fails the comparison instead of passing unnoticed.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    Core::Shared<WebAssetBundleLoader> loader;
};

TEST_F(FactoryTest, ReadinessSubscriptionsRunAtOnceOnceTheStateIsReached) {
    auto factory = StartFactory();
    int ready = 0, failed = 0;
    factory->HandleOnBundleReady(IAssetFactory::Handler::Unowned([&] { ++ready; }));
    platform->Fail();
    EXPECT_TRUE(factory->BundleIsError());
    // The failure has already happened, so the handler runs inside this call; the count is checked
    // with no Pump between.
    factory->HandleOnBundleError(IAssetFactory::Handler::Unowned([&] { ++failed; }));
    EXPECT_EQ(failed, 1);
    // The same loader succeeds on a retry: the ready list still runs, and the failure is over.
    loader->ProcessRequest(true);
    platform->Succeed();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(factory->BundleIsReady());
    EXPECT_FALSE(factory->BundleIsError());
    factory->HandleOnBundleReady(IAssetFactory::Handler::Unowned([&] { ++ready; }));
    EXPECT_EQ(ready, 2);
}

TEST_F(FactoryTest, SynchronousGetsNeedAFinishedPreload) {
    auto factory = StartFactory();
    platform->Succeed();
    // An open bundle is not enough: a synchronous get can't wait for a load, so it throws until a
    // preload has brought the assets in.
    EXPECT_EQ(ErrorOf([&] { factory->GetTimeline("Thing"); }),
              "AssetFactory 'bundle9': assets preloading required for this action");
    factory->PreloadAllAssets(IAssetFactory::Handler::Unowned([] {}));
    // The bundle was open when the preload was called, so the load request exists already and
    // nothing is left scheduled. The message shows both facts.
    EXPECT_EQ(ErrorOf([&] { factory->GetTimeline("Thing"); }),
              "AssetFactory 'bundle9': assets preloading is not finished yet; _allAssetsPreloadingScheduled: False; "
              "_loadAllAssetsRequest is null: False; _loadAllAtlasesRequest is null: True");
    Pump();
    // Folder and extension are ignored in the lookup: "folder/Thing.asset" finds "Thing". The kind
    // does matter, as the timeline gets below show.
    auto thing = factory->GetAsset(AssetKind::ScriptableObject, "folder/Thing.asset", false);
    ASSERT_TRUE(thing);
    EXPECT_EQ(Core::SharedCast<BundleDataAsset>(thing)->Name(), "Thing");
    // With true as the second argument a missing asset gives null; without it the same lookup
    // throws.
    EXPECT_FALSE(factory->GetTimeline("Thing", true));  // another kind's folder: none
    EXPECT_EQ(ErrorOf([&] { factory->GetTimeline("Thing"); }), "AssetFactory 'bundle9': asset 'Thing' not found");
}

TEST_F(FactoryTest, AnAtlasPreloadAllowsSynchronousAndAsynchronousGets) {
    auto factory = StartFactory();
    platform->Succeed();
    int done = 0;
    factory->PreloadAllAtlases(IAssetFactory::Handler::Unowned([&] { ++done; }));
    Pump();
    EXPECT_EQ(done, 1);
    // Atlases alone were preloaded, yet an ordinary asset can now be fetched synchronously too.
    // Unlike a whole-bundle preload, this one leaves asynchronous gets allowed.
    EXPECT_TRUE(factory->GetAsset(AssetKind::ScriptableObject, "Thing", false));
    Core::Shared<BundleDataAsset> loaded;
    factory->GetScriptableObject("Thing",
                                 IAssetFactory::TypedDone<BundleDataAsset>::Unowned([&](auto a) { loaded = a; }));
    Pump();
    EXPECT_TRUE(loaded);
}

TEST_F(FactoryTest, WholeBundlePreloadAndAsynchronousGetsExcludeEachOther) {
    auto first = StartFactory();
    platform->Succeed();
    // Merely asking is enough to rule out a later preload: there is no Pump here, so the get has
    // not been answered yet.
    first->GetScriptableObject("Thing", IAssetFactory::TypedDone<BundleDataAsset>::Unowned([](auto) {}));
    EXPECT_EQ(ErrorOf([&] { first->PreloadAllAssets(IAssetFactory::Handler::Unowned([] {})); }),
              "AssetFactory 'bundle9': preloading is not allowed after instantiations of assets");

    auto second = StartFactory();
    second->PreloadAllAssets(IAssetFactory::Handler::Unowned([] {}));  // scheduled before the bundle is ready
    EXPECT_EQ(ErrorOf([&] {
                  second->GetScriptableObject("Thing", IAssetFactory::TypedDone<BundleDataAsset>::Unowned([](auto) {}));
              }),
              "AssetFactory 'bundle9': async instantiation is not allowed if all assets preloading used");
}

TEST_F(FactoryTest, AnAsynchronousGetIsAnsweredOnceWhateverTheBundleDoes) {
    struct Case {
        bool bundleOpens;
        bool expectAsset;
    };
    for (auto [opens, expectAsset] : {Case{true, true}, Case{false, false}}) {
        // Clears what the previous round may have left in the cache, so that both cases start
        // alike with a download waiting.
        platform->cache.clear();
        auto factory = StartFactory();
        int answers = 0;
        Core::Shared<BundleDataAsset> asset;
        // Asked while the download is still pending, so the get depends on how the bundle ends. If
        // the bundle fails, the answer is an empty asset, not silence.
        factory->GetScriptableObject("Thing", IAssetFactory::TypedDone<BundleDataAsset>::Unowned([&](auto a) {
                                         ++answers;
                                         asset = a;
                                     }));
        if (opens)
            platform->Succeed();
        else
            platform->Fail();
        Pump();
        if (!opens) {
            // A later good retry of the failed bundle must not answer a second time.
            loader->ProcessRequest(true);
            platform->Succeed();
            Pump();
        }
        EXPECT_EQ(answers, 1) << opens;
        EXPECT_EQ(static_cast<bool>(asset), expectAsset) << opens;
    }
}

TEST_F(FactoryTest, DisposalIsFinalAndLateLoadsReachNobody) {
    auto factory = StartFactory();
    platform->Succeed();
    int answers = 0;
    factory->GetScriptableObject("Thing", IAssetFactory::TypedDone<BundleDataAsset>::Unowned([&](auto) { ++answers; }));
    // The asset load is still under way here. The Pump after it would deliver the asset if
    // disposal did not cut the handler off.
    factory->Dispose(true);
    Pump();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(factory->BundleIsReady());
    // Disposal may happen once. The state query above still answers afterwards, while subscribing
    // or disposing again throws.
    EXPECT_EQ(ErrorOf([&] { factory->Dispose(true); }), "AssetFactory 'bundle9': factory was disposed!");
    EXPECT_EQ(ErrorOf([&] { factory->HandleOnBundleReady(IAssetFactory::Handler::Unowned([] {})); }),
              "AssetFactory 'bundle9': factory was disposed!");
    EXPECT_FALSE(Stage::Assets::Find("nine-cc33"));  // the opened bundle was closed with it
}

TEST_F(FactoryTest, AFactoryWithoutLoaderNeverLoads) {
    // Creation without a loader logs the problem and does not throw. The factory then stays in
    // none of the three states.
    auto factory = AssetFactory::Create(nullptr);
    EXPECT_TRUE(Logged("assetBundleLoader is null (1)"));
    EXPECT_FALSE(factory->BundleIsLoading() || factory->BundleIsReady() || factory->BundleIsError());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
