/*
 * Checks that a helper loads a set of bundles as one unit: waiters hear a single result once each
 * bundle has reported, and factories are handed out only if all of them loaded. Downloads stay
 * pending in the in-memory platform until a test answers them by bundle, which lets it look at the
 * states in between. The last test covers the ready and loading flags of BundleData on its own,
 * without the registry.
 */
#include <gtest/gtest.h>

#include "events/battlepass/AssetsLoadingHelper.h"
#include "events/battlepass/BundleData.h"
#include "net/assets/AssetsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::MakeShared;
using Core::Shared;

/// The asset registry over the in-memory platform: every bundle is a web load that the test answers.
class AssetsLoadingHelperTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        controller = AssetsController::Create();
        Ship({});
        ui = MakeBundle(70, "android/offers-70aa");
        art = MakeBundle(71, "android/events-71bb");
    }
    // The controller is cleaned up and released before the base fixture takes down what it runs
    // on.
    void TearDown() override {
        controller->CleanUp();
        controller.Reset();
        AssetsTest::TearDown();
    }
    /// A loader whose answers are counted.
    struct Waiter {
        // Counted, not just flagged, so that a second answer to the same waiter would show.
        int calls = 0;
        bool result = false;
        Core::Callback<void(bool)> Callback() {
            // Holds a plain pointer to the Waiter, which must stay in place until its answer has
            // come.
            return Core::Callback<void(bool)>::Unowned([this](bool success) {
                ++calls;
                result = success;
            });
        }
    };
    /// The download of that bundle succeeds, or fails twice (the registry retries once).
    void Answer(const Shared<BundleLibItem>& bundle, bool success) {
        // A failure takes two rounds because the first one only triggers the retry, which has to
        // be found and failed as well.
        for (int attempt = 0; attempt < (success ? 1 : 2); ++attempt) {
            // Looks the download up by file name on each attempt, since its index in the pending
            // list depends on what else is waiting.
            const auto name = AssetsController::GetFileNameFromUrl(bundle->file.binary);
            std::size_t index = 0;
            while (index < platform->pending.size() && platform->pending[index].download.name != name) ++index;
            ASSERT_LT(index, platform->pending.size());
            success ? platform->Succeed(index) : platform->Fail(index);
        }
        Pump();
        Frames(2);
    }

    Core::Shared<AssetsController> controller;
    Shared<BundleLibItem> ui, art;
};

TEST_F(AssetsLoadingHelperTest, EveryWaiterIsAnsweredOnceWhenBothBundlesHaveLoaded) {
    auto helper = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{ui, art});
    Waiter first, second;
    helper->LoadAssets(first.Callback());
    // Joins the load already under way; both waiters are answered by the same completion.
    helper->LoadAssets(second.Callback());
    EXPECT_EQ(helper->State(), AssetManagerState::Loading);
    Answer(ui, true);
    EXPECT_EQ(first.calls, 0) << "the art bundle has not reported";
    EXPECT_FALSE(helper->GetBundleFactory(ui)) << "no factory while loading, even of a ready bundle";
    Answer(art, true);
    EXPECT_EQ(helper->State(), AssetManagerState::Ready);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(first.result && second.result);
    // The helper hands out the factory cached in the registry, not one of its own.
    EXPECT_EQ(helper->GetBundleFactory(ui), controller->TryGetFactoryInCache(ui));
    // Records are matched by object, so an equal id and path are not enough.
    EXPECT_FALSE(helper->GetBundleFactory(MakeBundle(70, "android/offers-70aa"))) << "another record object";

    Waiter late;
    helper->LoadAssets(late.Callback());
    EXPECT_EQ(late.calls, 1) << "answered within the call";
    EXPECT_TRUE(late.result);
}

TEST_F(AssetsLoadingHelperTest, OneFailedBundleFailsTheHelperForGood) {
    auto helper = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{ui, art});
    Waiter waiter;
    helper->LoadAssets(waiter.Callback());
    Answer(ui, false);
    // The failure already settles the outcome, yet waiters hear of it only after the other bundle
    // has reported too.
    EXPECT_EQ(waiter.calls, 0);
    Answer(art, true);
    EXPECT_EQ(waiter.calls, 1);
    EXPECT_FALSE(waiter.result);
    EXPECT_EQ(helper->State(), AssetManagerState::Error);
    EXPECT_FALSE(helper->GetBundleFactory(ui));
    // This bundle did load, but its factory is withheld because the set as a whole failed.
    EXPECT_FALSE(helper->GetBundleFactory(art));
    Waiter late;
    // A new call does not start another attempt: the stored failure is answered within the call.
    helper->LoadAssets(late.Callback());
    EXPECT_EQ(late.calls, 1);
    EXPECT_FALSE(late.result);
}

TEST_F(AssetsLoadingHelperTest, BundlesReadyAlreadyAnswerWithinTheFirstCall) {
    auto warm = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{ui, art});
    // An empty callback is accepted; this helper only serves to bring both bundles into the
    // registry.
    warm->LoadAssets({});
    Answer(ui, true);
    Answer(art, true);
    ASSERT_EQ(warm->State(), AssetManagerState::Ready);

    auto helper = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{ui, art});
    Waiter waiter;
    // A new helper has no state from the first one, but finds both bundles in the registry and so
    // answers with no download in between.
    helper->LoadAssets(waiter.Callback());
    EXPECT_EQ(waiter.calls, 1);
    EXPECT_TRUE(waiter.result);
}

TEST_F(AssetsLoadingHelperTest, MissingRecordsAreSkippedAndNoRecordAtAllAnswersFalse) {
    auto one = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{nullptr, art});
    // Missing records are dropped at construction, before any loading, so they cannot hold up the
    // answer.
    EXPECT_EQ(one->Bundles().size(), 1u);
    Waiter waiter;
    one->LoadAssets(waiter.Callback());
    Answer(art, true);
    EXPECT_TRUE(waiter.calls == 1 && waiter.result);

    // With nothing left to load the result is false, not an empty success.
    auto none = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{nullptr, nullptr});
    Waiter nobody;
    none->LoadAssets(nobody.Callback());
    EXPECT_EQ(nobody.calls, 1) << "a feature without bundles is told at once";
    EXPECT_FALSE(nobody.result);
    EXPECT_EQ(none->State(), AssetManagerState::Error);
}

TEST_F(AssetsLoadingHelperTest, DisposalDestroysTheFactoriesAndIsFinal) {
    auto helper = MakeShared<AssetsLoadingHelper>(std::vector<Shared<BundleLibItem>>{ui, art});
    Waiter waiter;
    helper->LoadAssets(waiter.Callback());
    // Disposal is tried halfway, with one bundle loaded and the other still downloading.
    Answer(ui, true);
    helper->Dispose();
    // Disposal reaches into the registry: the factory that had loaded is gone from its cache too.
    EXPECT_FALSE(controller->TryGetFactoryInCache(ui));
    EXPECT_FALSE(controller->TryGetFactoryInCache(art));
    EXPECT_TRUE(helper->Bundles().empty());
    EXPECT_EQ(waiter.calls, 0) << "the waiter was forgotten";
    try {
        helper->LoadAssets({});
        ADD_FAILURE() << "loading after disposal";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "AssetsLoadingHelper :: is already disposed");
    }
    // Emptied first, so that the message found below can only come from the second Dispose. That
    // call logs an error, whereas loading after disposal throws.
    errors.clear();
    helper->Dispose();
    EXPECT_TRUE(Logged("AssetsLoadingHelper :: is already disposed"));
}

TEST(BundleDataTest, APreloadedBundleStaysReadyWhenItsWaitersAreCleared) {
    auto data = MakeShared<BundleData>(nullptr);
    int heard = 0;
    data->OnBundlePreloadDone.Add(data.Get(), [&] { ++heard; });
    data->SetBundleLoading(true);
    data->OnBundlePreloaded();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(data->BundleReady());
    EXPECT_FALSE(data->BundleLoading());
    // Puts the loading flag on top of the ready one, to show that Clear resets the first and keeps
    // the second.
    data->SetBundleLoading(true);
    data->Clear();
    EXPECT_TRUE(data->BundleReady());
    EXPECT_FALSE(data->BundleLoading());
    // A further preload report reaches nobody, because Clear has dropped the handlers as well.
    data->OnBundlePreloaded();
    EXPECT_EQ(heard, 1) << "the handlers were forgotten";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
