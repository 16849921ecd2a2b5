#include <fstream>

#include "base/fields/Json.h"
#include "device/desktop/StandInDialogs.h"
#include "monetization/ads/AdsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using S = EAdStatus;

// One row of the table: who shows what, how the dialog is answered, and the full list of statuses
// expected. The last status also decides whether revenue and a reload cooldown are expected.
struct ShowCase {
    EAdMediator mediator;
    EAdType type;
    const char* choice;
    std::vector<S> statuses;
};

class AdShowTest : public AdsTest, public ::testing::WithParamInterface<ShowCase> {
protected:
    /// Shows the advert of the place once the queue has loaded it, answering its dialog.
    Shared<ShowRecord> Show(const std::string& place, EAdType type, const char* choice, EAdMediator mediator) {
        auto record = MakeShared<ShowRecord>();
        // The answer has to be scripted before ShowAd. With a null choice nothing is scripted, so
        // the dialog stays open until the test calls Choose.
        if (choice) Device::StandInDialogs::Script(DialogSdk(mediator), choice);
        controller->ShowAd(place, type, record->OnShow(), record->OnPaid());
        return record;
    }
};

TEST_P(AdShowTest, EveryShowEndsWithOneFinalStatusOnTheMainThread) {
    const auto& c = GetParam();
    Start(c.mediator);
    Step(4);
    // Stops here if nothing is loaded, since such a show would end with Failed for another reason
    // than the scripted one.
    ASSERT_TRUE(controller->IsAdLoaded(c.type));

    auto record = Show("Bank", c.type, c.choice, c.mediator);
    Step(1);
    EXPECT_EQ(record->statuses, c.statuses);
    EXPECT_TRUE(record->onMainThread);
    // Keeps stepping after the end to catch a second final status or a late callback.
    Step(5);
    EXPECT_EQ(record->FinalCount(), 1) << "nothing arrives after the end";

    bool failed = c.statuses.back() == S::Failed;
    // A failed show reports no revenue and any other exactly one. It must be an ASSERT because the
    // lines below read the first entry.
    ASSERT_EQ(record->paid.size(), failed ? 0u : 1u);
    if (!failed) {
        EXPECT_EQ(record->paid[0].Source, "Bank");
        EXPECT_EQ(record->paid[0].AdType, c.type);
        EXPECT_EQ(record->paid[0].AdRevenue.ad_value, 1230);
        EXPECT_EQ(record->paid[0].AdRevenue.ad_currency, "USD");
    }
    // With the 6 s already stepped this makes 36 s, more than the 30 s cooldown plus the 1 s of a
    // load. After a successful show those 6 s are enough.
    if (failed) Step(30);  // a failed show reloads after the load cooldown of the sample control record
    EXPECT_TRUE(controller->IsAdLoaded(c.type)) << "a shown advert is loaded again";
}

// Each row runs as a test of its own with a fresh fixture. A failed show never reports Started,
// and a closed interstitial counts as Watched because it has no reward to miss. The late reward is
// the one answer that the two networks judge differently.
INSTANTIATE_TEST_SUITE_P(
    BothNetworks, AdShowTest,
    ::testing::Values(ShowCase{EAdMediator::AdMob, EAdType::Rewarded, "watch", {S::Started, S::Watched}},
                      ShowCase{EAdMediator::AdMob, EAdType::Rewarded, "skip", {S::Started, S::Skipped}},
                      ShowCase{EAdMediator::AdMob, EAdType::Rewarded, "watch_reward_late", {S::Started, S::Watched}},
                      ShowCase{EAdMediator::AdMob, EAdType::Rewarded, "fail", {S::Failed}},
                      ShowCase{EAdMediator::AdMob, EAdType::Interstitial, "close", {S::Started, S::Watched}},
                      ShowCase{EAdMediator::AdMob, EAdType::Interstitial, "fail", {S::Failed}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Rewarded, "watch", {S::Started, S::Watched}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Rewarded, "skip", {S::Started, S::Skipped}},
                      // The secondary network counts only a reward that comes before the close.
                      ShowCase{
                          EAdMediator::YandexMobile, EAdType::Rewarded, "watch_reward_late", {S::Started, S::Skipped}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Rewarded, "fail", {S::Failed}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Interstitial, "close", {S::Started, S::Watched}}));

// Gives the flow tests the Show helper without the table. They run without a parameter, so
// GetParam must not be called in them.
class AdShowFlowTest : public AdShowTest {};

TEST_F(AdShowFlowTest, RefusedShowsEndWithFailedInTheNextFrame) {
    // Ads disabled: no adapter at all; Clear and Dispose stay harmless.
    auto none = Show("Lives", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    // The refusal is queued for the next frame, so a caller can finish its own setup before the
    // callback runs.
    EXPECT_TRUE(none->statuses.empty()) << "never inside the caller's own call";
    // Clear is called while the refusal is still pending and must not swallow it.
    controller->Clear();
    Step(kFrame);
    EXPECT_EQ(none->statuses, std::vector<S>{S::Failed});

    KeepUnitIds(true, false, false);
    // Applies to every load that has no scripted outcome, so retries cannot fill the advert by
    // chance.
    main->Network().defaultLoad = Device::AdLoadOutcome::NoFill;
    Start(EAdMediator::AdMob);
    Step(2);
    auto notLoaded = Show("Lives", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    EXPECT_EQ(notLoaded->statuses, std::vector<S>{S::Failed});
    // A refused show must not have opened a dialog on the network's side.
    EXPECT_TRUE(Device::StandInDialogs::Open().empty());
}

TEST_F(AdShowFlowTest, ASecondShowUnderTheSameKeyFailsAndTheFirstStillEnds) {
    Start(EAdMediator::AdMob);
    Step(4);
    // No choice is given, so the first show stays open and holds its key while the second asks for
    // the same one.
    auto first = Show("Daily", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    auto second = Show("Daily", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    EXPECT_EQ(second->statuses, std::vector<S>{S::Failed});
    // The refusal of the second show must not be delivered to the first, although both share place
    // and type.
    EXPECT_TRUE(first->statuses.empty());

    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "watch"));
    Step(1);
    EXPECT_EQ(first->statuses, (std::vector<S>{S::Started, S::Watched}));
    // The result of the dialog goes to the first show only; the second keeps the single Failed it
    // already had.
    EXPECT_EQ(second->statuses, std::vector<S>{S::Failed});
}

TEST_F(AdShowFlowTest, AdSetRebuiltDuringAShowStillDeliversItsResult) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Quest_window", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    // Makes sure the advert is really on screen before the layer is restarted, or the test would
    // prove nothing.
    ASSERT_EQ(Device::StandInDialogs::Open().size(), 1u);

    // A soft restart starts the layer again while the advert is still on screen.
    controller->InitAdsApi(MakeService(EAdMediator::AdMob), "sdk-key", "user-1");
    // The dialog belongs to an advert of the replaced set, so its result has to find the show
    // through state that outlives the set.
    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "skip"));
    Step(1);
    EXPECT_EQ(record->statuses, (std::vector<S>{S::Started, S::Skipped}));
    ASSERT_EQ(record->paid.size(), 1u);
    Step(4);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded)) << "the new set loads its own advert";
    // The same place and type are used again to show that the earlier key was released across the
    // restart.
    auto next = Show("Quest_window", EAdType::Rewarded, "watch", EAdMediator::AdMob);
    Step(1);
    EXPECT_EQ(next->statuses, (std::vector<S>{S::Started, S::Watched}));
}

TEST_F(AdShowFlowTest, RevenueAfterTheCloseOfARebuiltSetStillArrives) {
    // Moves the revenue report behind the close, so it arrives when both the show and its ad set
    // are already gone.
    main->Network().paidAfterClose = true;
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Quest_window", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    controller->InitAdsApi(MakeService(EAdMediator::AdMob), "sdk-key", "user-1");
    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "watch"));
    Step(1);
    EXPECT_EQ(record->statuses, (std::vector<S>{S::Started, S::Watched}));
    ASSERT_EQ(record->paid.size(), 1u) << "reported after the show ended";
    // The status in the report is the one the show had at that moment: Watched here, where a
    // report during the show carries Started.
    EXPECT_EQ(record->paid[0].Status, S::Watched);
}

TEST_F(AdShowFlowTest, AClosedShowHearsNoLaterCloseButStillItsRevenueOnce) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Lives", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    // The game gives up on the open advert (a curtain that cannot wait) before the network answers.
    controller->ForceInvokeOnAdClosed("Lives_Rewarded", ShowAdResult{EAdType::Rewarded, S::Skipped});
    // Delivered inside the call, without a step. The key is the place, an underscore and the type,
    // so Lives and Rewarded give Lives_Rewarded.
    EXPECT_EQ(record->statuses, std::vector<S>{S::Skipped});

    // The advert is still open on the network's side, and its real outcome, Watched, must not be
    // added to the Skipped already reported.
    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "watch"));
    Step(1);
    EXPECT_EQ(record->statuses, std::vector<S>{S::Skipped}) << "the network's own open and close find nothing";
    ASSERT_EQ(record->paid.size(), 1u) << "the revenue is filed apart from the show";
    EXPECT_EQ(record->paid[0].Source, "Lives");

    Step(4);  // the closed advert loads again
    auto next = Show("Lives", EAdType::Rewarded, "skip", EAdMediator::AdMob);
    Step(1);
    EXPECT_EQ(next->statuses, (std::vector<S>{S::Started, S::Skipped})) << "the key is free again";
}

/// The calls the main stand-in recorded, by name, in order.
std::vector<std::string> RecordedCalls() {
    // A missing file gives an empty list, because the read loop never starts.
    std::vector<std::string> calls;
    std::ifstream file(Device::SdkRecordFile(Device::DesktopAdNetworkMainSdk::FileName).Path());
    for (std::string line; std::getline(file, line);) {
        auto tree = Core::Json::ParseTree(line);
        // Lines that do not parse, are not a map or have no call entry are skipped rather than
        // reported, so a test should compare with the exact calls it expects.
        if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) continue;
        auto found = tree->Members().find("call");
        if (found != tree->Members().end()) calls.push_back(found->second.Text());
    }
    return calls;
}

TEST_F(AdShowFlowTest, BannerShowsAndHidesWithoutAResult) {
    // Only the banner keeps its id, so no other format can add calls or take a turn in the queue.
    KeepUnitIds(false, false, true);
    Start(EAdMediator::AdMob);
    Step(3);
    ASSERT_TRUE(controller->IsAdLoaded(EAdType::Banner));
    int showed = 0;
    int hided = 0;
    auto listener = MakeShared<ShowRecord>();
    controller->OnBannerShowed.Add(listener.Get(), [&] { ++showed; });
    controller->OnBannerHided.Add(listener.Get(), [&] { ++hided; });

    auto record = Show("Main", EAdType::Banner, nullptr, EAdMediator::AdMob);
    // Checked before any step: a banner counts as showing, and its event is raised, within ShowAd
    // itself.
    EXPECT_TRUE(controller->IsBannerShowing());
    EXPECT_EQ(showed, 1);
    Step(1);
    EXPECT_TRUE(record->statuses.empty()) << "a banner reports nothing for being on screen";
    // Although it has no status, a banner still reports revenue, filed under the place that showed
    // it.
    ASSERT_EQ(record->paid.size(), 1u);
    EXPECT_EQ(record->paid[0].Source, "Main");
    EXPECT_EQ(record->paid[0].AdRevenue.ad_network, "StandInMediationAdapter");

    controller->HideBanner("Main");
    EXPECT_FALSE(controller->IsBannerShowing());
    EXPECT_EQ(hided, 1);
    controller->HideBanner("Main");
    EXPECT_EQ(hided, 2) << "raised also when nothing was up";

    // Had the key stayed taken, this show would be refused with Failed in the next frame, as for
    // any second show under one key.
    auto again = Show("Main", EAdType::Banner, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    EXPECT_TRUE(again->statuses.empty()) << "hiding freed the key: not refused";
    EXPECT_TRUE(controller->IsBannerShowing());
    auto calls = RecordedCalls();
    // Drops the start and load calls in the record and leaves just the visibility calls. Those are
    // the hide when the banner is made, the first show, the first hide and the second show; the
    // extra hide raises its event but makes no call.
    std::erase_if(calls, [](const std::string& call) { return call != "showBanner" && call != "hideBanner"; });
    EXPECT_EQ(calls, (std::vector<std::string>{"hideBanner", "showBanner", "hideBanner", "showBanner"}))
        << "made hidden; the second hide found nothing up";
}

TEST_F(AdShowFlowTest, PaidStatusIsTheShowStatusWhenTheReportCame) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Bank", EAdType::Rewarded, "watch", EAdMediator::AdMob);
    Step(1);
    ASSERT_EQ(record->paid.size(), 1u);
    // The report comes between Started and Watched, so it carries Started although the show ends
    // as Watched.
    EXPECT_EQ(record->paid[0].Status, S::Started) << "the stand-in reports revenue before the reward";
    EXPECT_EQ(record->paid[0].AdRevenue.ad_network, "StandInMediationAdapter");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
