#include "device/desktop/StandInDialogs.h"
#include "monetization/ads/AdsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using S = EAdStatus;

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
        if (choice) Device::StandInDialogs::Script(DialogSdk(mediator), choice);
        controller->ShowAd(place, type, record->OnShow(), record->OnPaid());
        return record;
    }
};

TEST_P(AdShowTest, EveryShowEndsWithOneFinalStatusOnTheMainThread) {
    const auto& c = GetParam();
    Start(c.mediator);
    Step(4);
    ASSERT_TRUE(controller->IsAdLoaded(c.type));

    auto record = Show("Bank", c.type, c.choice, c.mediator);
    Step(1);
    EXPECT_EQ(record->statuses, c.statuses);
    EXPECT_TRUE(record->onMainThread);
    Step(5);
    EXPECT_EQ(record->FinalCount(), 1) << "nothing arrives after the end";

    bool failed = c.statuses.back() == S::Failed;
    ASSERT_EQ(record->paid.size(), failed ? 0u : 1u);
    if (!failed) {
        EXPECT_EQ(record->paid[0].Source, "Bank");
        EXPECT_EQ(record->paid[0].AdType, c.type);
        EXPECT_EQ(record->paid[0].AdRevenue.ad_value, 1230);
        EXPECT_EQ(record->paid[0].AdRevenue.ad_currency, "USD");
    }
    if (failed) Step(30);  // a failed show reloads after the load cooldown of the sample control record
    EXPECT_TRUE(controller->IsAdLoaded(c.type)) << "a shown advert is loaded again";
}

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
                      ShowCase{
                          EAdMediator::YandexMobile, EAdType::Rewarded, "watch_reward_late", {S::Started, S::Watched}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Rewarded, "fail", {S::Failed}},
                      ShowCase{EAdMediator::YandexMobile, EAdType::Interstitial, "close", {S::Started, S::Watched}}));

class AdShowFlowTest : public AdShowTest {};

TEST_F(AdShowFlowTest, RefusedShowsEndWithFailedInTheNextFrame) {
    // Ads disabled: no adapter at all; Clear and Dispose stay harmless.
    auto none = Show("Lives", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    EXPECT_TRUE(none->statuses.empty()) << "never inside the caller's own call";
    controller->Clear();
    Step(kFrame);
    EXPECT_EQ(none->statuses, std::vector<S>{S::Failed});

    KeepUnitIds(true, false, false);
    main->Network().defaultLoad = Device::AdLoadOutcome::NoFill;
    Start(EAdMediator::AdMob);
    Step(2);
    auto notLoaded = Show("Lives", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    EXPECT_EQ(notLoaded->statuses, std::vector<S>{S::Failed});
    EXPECT_TRUE(Device::StandInDialogs::Open().empty());
}

TEST_F(AdShowFlowTest, ASecondShowUnderTheSameKeyFailsAndTheFirstStillEnds) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto first = Show("Daily", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    auto second = Show("Daily", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    EXPECT_EQ(second->statuses, std::vector<S>{S::Failed});
    EXPECT_TRUE(first->statuses.empty());

    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "watch"));
    Step(1);
    EXPECT_EQ(first->statuses, (std::vector<S>{S::Started, S::Watched}));
    EXPECT_EQ(second->statuses, std::vector<S>{S::Failed});
}

TEST_F(AdShowFlowTest, AdSetRebuiltDuringAShowStillDeliversItsResult) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Quest_window", EAdType::Rewarded, nullptr, EAdMediator::AdMob);
    Step(kFrame);
    ASSERT_EQ(Device::StandInDialogs::Open().size(), 1u);

    // A soft restart starts the layer again while the advert is still on screen.
    controller->InitAdsApi(MakeService(EAdMediator::AdMob), "sdk-key", "user-1");
    ASSERT_TRUE(Device::StandInDialogs::Choose(DialogSdk(EAdMediator::AdMob), "skip"));
    Step(1);
    EXPECT_EQ(record->statuses, (std::vector<S>{S::Started, S::Skipped}));
    ASSERT_EQ(record->paid.size(), 1u);
    Step(4);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded)) << "the new set loads its own advert";
    auto next = Show("Quest_window", EAdType::Rewarded, "watch", EAdMediator::AdMob);
    Step(1);
    EXPECT_EQ(next->statuses, (std::vector<S>{S::Started, S::Watched}));
}

TEST_F(AdShowFlowTest, PaidStatusIsTheShowStatusWhenTheReportCame) {
    Start(EAdMediator::AdMob);
    Step(4);
    auto record = Show("Bank", EAdType::Rewarded, "watch", EAdMediator::AdMob);
    Step(1);
    ASSERT_EQ(record->paid.size(), 1u);
    EXPECT_EQ(record->paid[0].Status, S::Started) << "the stand-in reports revenue before the reward";
    EXPECT_EQ(record->paid[0].AdRevenue.ad_network, "StandInMediationAdapter");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
