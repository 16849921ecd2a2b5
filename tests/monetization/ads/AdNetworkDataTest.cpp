/*
 * Checks the game-side pieces that feed the ad layer: unit ids, cooldowns, consent, adapter and ad
 * factories, revenue parsing, the online checker and the app-open advert. The first tests call the
 * factories directly against the shared control record; later ones start a controller and step it
 * until loads and shows have answered. Some tests replace process-wide state, such as the wall
 * clock, the HTTP responder or the current mediator, and must put it back or reset it before they
 * end.
 */
#include <gmock/gmock.h>

#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "monetization/ads/AdsFixture.h"
#include "monetization/ads/BaseAd.h"
#include "monetization/ads/IAdApi.h"
#include "monetization/ads/networks/AdMobAppOpenAd.h"
#include "monetization/ads/networks/GameAdDataFactory.h"
#include "monetization/ads/networks/GameAdFactory.h"
#include "monetization/ads/networks/GameAdMediatorFactory.h"
#include "monetization/ads/networks/GameAdNetworkChecker.h"
#include "monetization/ads/networks/YandexMobileILRDData.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

using Device::AdFormat;

/// Unit ids of the main network with one for app-open too, which the game never configures.
class WithAppOpenUnit : public AdUnitIdData {
public:
    // Other formats get an empty id and so are not loaded, which leaves only rewarded and app-open
    // to share the queue.
    std::string GetUnitId(EAdType type) const override {
        return type == EAdType::AppOpen ? "app-open" : type == EAdType::Rewarded ? "rewarded" : "";
    }
};

// Adds a start with a custom set of unit ids to the common ads fixture.
class AdNetworkDataTest : public AdsTest {
protected:
    /// The main network started with an app-open unit id, after the first load had time to answer.
    void StartWithAppOpenAd() {
        service = MakeService(EAdMediator::AdMob);
        auto data = MakeShared<AdGameData>();
        data->AdUnitIdData = MakeShared<WithAppOpenUnit>();
        // MakeService has already set game data of its own, so this call must come after it and
        // before InitAdsApi; in the other order the app-open id would be overwritten.
        AdsController::SetGameData(data);
        controller->InitAdsApi(service, "", "");
        // Two formats load one after the other at about 1 s each, so four seconds leave room to
        // spare.
        Step(4);
    }
};

TEST_F(AdNetworkDataTest, UnitIdsComeFromTheControlRecordOfTheChosenNetwork) {
    // The factories read this shared record, so the ids written here must come back through them
    // unchanged.
    auto control = ControlLibrary::Instance()->Client();
    control->admob.adUnitIdRewarded = "main-rewarded";
    control->yandexmobile.adUnitIdInterstitial = "second-interstitial";
    control->admob.testDevices = {"device-a"};
    struct Case {
        EAdMediator mediator;
        EAdType type;
        std::string unitId;
    };
    // Covers ids that are set, formats without an id on a configured network, and a network with
    // no ids in the record. The last two still give a usable data object whose answer is an empty
    // string, not a null pointer.
    for (const auto& c : {Case{EAdMediator::AdMob, EAdType::Rewarded, "main-rewarded"},
                          Case{EAdMediator::AdMob, EAdType::AppOpen, ""}, Case{EAdMediator::AdMob, EAdType::Survey, ""},
                          Case{EAdMediator::YandexMobile, EAdType::Interstitial, "second-interstitial"},
                          Case{EAdMediator::IronSource, EAdType::Rewarded, ""}})
        EXPECT_EQ(GameAdDataFactory::GetUnitIdData(c.mediator)->GetUnitId(c.type), c.unitId)
            << Core::EnumName(c.mediator) << " " << Core::EnumName(c.type);
    EXPECT_EQ(GameAdDataFactory::GetTestDevicesData(EAdMediator::AdMob)->GetTestDevices(),
              std::vector<std::string>{"device-a"});
    // A network without test devices also gives an object, with an empty list, so callers need no
    // null check for it.
    EXPECT_TRUE(GameAdDataFactory::GetTestDevicesData(EAdMediator::OK)->GetTestDevices().empty());
    // The 30 s come from the sample control record, as this test sets no cooldown; a network the
    // record does not cover gives 0.
    EXPECT_EQ(GameAdDataFactory::GetCooldownData(EAdMediator::YandexMobile)->GetLoadFailedCooldown(EAdType::Banner),
              30);
    EXPECT_EQ(GameAdDataFactory::GetCooldownData(EAdMediator::VK)->GetLoadFailedCooldown(EAdType::Rewarded), 0);
    // Privacy options differ from the other data: a network without them gives null, which callers
    // must check.
    EXPECT_FALSE(GameAdDataFactory::GetPrivacyOptions(EAdMediator::Editor));
}

TEST_F(AdNetworkDataTest, FactoriesPickTheAdapterAndTheAdsOfTheServicesNetwork) {
    GameAdMediatorFactory mediators;
    // An unknown network falls back to the main one, while a known but unsupported one gives null.
    EXPECT_EQ(mediators.Create(EAdMediator::Unknown)->EName(), EAdMediator::AdMob);
    EXPECT_EQ(mediators.Create(EAdMediator::YandexMobile)->EName(), EAdMediator::YandexMobile);
    EXPECT_FALSE(mediators.Create(EAdMediator::ApplovinMAX));

    GameAdFactory ads;
    auto api = mediators.Create(EAdMediator::AdMob);
    auto secondary = MakeService(EAdMediator::YandexMobile);
    // The adapter passed in belongs to the main network and the service to the secondary one.
    // App-open tells them apart: it is refused for this service and granted below for a service of
    // the main network, with the same adapter.
    EXPECT_TRUE(ads.GetAd(api, EAdType::Rewarded, secondary)) << "the service's network decides";
    EXPECT_FALSE(ads.GetAd(api, EAdType::AppOpen, secondary));
    EXPECT_TRUE(ads.GetAd(api, EAdType::AppOpen, MakeService(EAdMediator::AdMob)));
    EXPECT_FALSE(ads.GetAd(api, EAdType::Rewarded, MakeService(EAdMediator::Huawei)));
}

TEST_F(AdNetworkDataTest, ConsentIsForwardedToTheChosenNetwork) {
    // Runs both values on the same SDK objects, so the second pass also shows that a withdrawn
    // consent overwrites the earlier one.
    for (bool consent : {true, false}) {
        GameAdDataFactory::GetPrivacyOptions(EAdMediator::AdMob)->SetUserConsent(consent);
        std::string flag = consent ? "1" : "0";
        std::string text = consent ? "true" : "false";
        // The whole map is compared, so a missing, extra or misspelt key fails the test. Each
        // partner expects its own form of the same answer: 1 or 0, true or false, or opted_in or
        // opted_out, while gdprRequired stays true even when consent is refused.
        EXPECT_EQ(main->mediatedConsent, (std::map<std::string, std::string>{
                                             {"AdColony.gdprRequired", "true"},
                                             {"AdColony.gdprConsentString", flag},
                                             {"AppLovin.userConsent", text},
                                             {"ironSource.consent", text},
                                             {"Tapjoy.userConsent", flag},
                                             {"metaData.gdpr.consent", text},
                                             {"Vungle.consentStatus", consent ? "opted_in" : "opted_out"},
                                             {"Vungle.consentMessageVersion", "1.0.0"},
                                         }));
        GameAdDataFactory::GetPrivacyOptions(EAdMediator::YandexMobile)->SetUserConsent(consent);
        EXPECT_EQ(secondary->userConsent, consent);
    }
}

TEST_F(AdNetworkDataTest, OnlyFormatsWithAUnitIdLoad) {
    KeepUnitIds(true, false, false);
    Start(EAdMediator::AdMob);
    // Ten seconds would be ample for every format, so a count of zero means never asked, not still
    // waiting.
    Step(10);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
    for (auto format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::AppOpen})
        EXPECT_EQ(main->Network().LoadCount(format), 0);

    // Without any unit id the layer does not start at all.
    AdsController::ResetProcessState();
    // The ids must be cleared before MakeService builds the data for the second controller.
    KeepUnitIds(false, false, false);
    auto later = MakeShared<AdsController>();
    later->InitAdsApi(MakeService(EAdMediator::AdMob), "", "");
    // The adapter is created even so; it is only the initialization that does not take place.
    EXPECT_TRUE(later->ApiExist());
    EXPECT_FALSE(later->IsAdsInitialized());
    // TearDown disposes only the fixture's own controller, so one made inside a test has to be
    // disposed here.
    later->Dispose();
}

TEST_F(AdNetworkDataTest, ImpressionReportsGiveTheRevenueOrZero) {
    struct Case {
        std::string json;
        std::int64_t micros;
        std::string network;
    };
    // Revenue is turned into millionths: 0.00123 gives 1230 and 1.5e-3 gives 1500, with blanks and
    // a plus sign accepted around a quoted number. 1e30 would need 10^36, far beyond 64 bits, and
    // gives 0 like text that is no number. The network name is taken from the adapter inside the
    // network object, so a plain string there gives an empty name.
    for (const auto& c : {
             Case{R"({"revenueUSD":"0.00123","currency":"USD","network":{"adapter":"X"}})", 1230, "X"},
             Case{R"({"revenueUSD":" +1.5e-3 "})", 1500, ""},
             Case{R"({"revenueUSD":0.25})", 250000, ""},
             Case{R"({"revenueUSD":"abc"})", 0, ""},
             Case{R"({"revenueUSD":"1e30"})", 0, ""},
             Case{R"({"network":"flat"})", 0, ""},
             Case{"{not json", 0, ""},
             Case{"", 0, ""},
         }) {
        auto revenue = YandexMobileILRDData::ToRevenue(c.json);
        EXPECT_EQ(revenue.ad_value, c.micros) << c.json;
        EXPECT_EQ(revenue.ad_network, c.network) << c.json;
        EXPECT_EQ(revenue.ad_micro_value, 0) << c.json;
    }
}

TEST_F(AdNetworkDataTest, BadImpressionFromTheNetworkGivesRevenueZeroAndTheShowGoesOn) {
    // The report is cut off in the middle and its revenue is a list, so it cannot be parsed. The
    // paid callback must still come once, with value 0, and the statuses must be those of a normal
    // show.
    secondary->Network().impressionJson = R"({"revenueUSD": [1, 2], "currency": )";
    Start(EAdMediator::YandexMobile);
    Step(3);
    auto record = MakeShared<ShowRecord>();
    Device::StandInDialogs::Script(DialogSdk(EAdMediator::YandexMobile), "watch");
    controller->ShowAd("Bank", EAdType::Rewarded, record->OnShow(), record->OnPaid());
    Step(1);
    EXPECT_EQ(record->statuses, (std::vector<EAdStatus>{EAdStatus::Started, EAdStatus::Watched}));
    ASSERT_EQ(record->paid.size(), 1u);
    EXPECT_EQ(record->paid[0].AdRevenue.ad_value, 0);
    // A bad report must not be logged as an error either.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AdNetworkDataTest, AppOpenAdIsUsableForFourHoursAfterItsLoad) {
    std::int64_t now = 1'700'000'000'000;
    // The clock reads a local variable by reference, so it must be replaced again before the test
    // returns. It stands still while frames are stepped, which makes the advert's age exact.
    Stage::Time::SetWallClock([&] { return now; });
    StartWithAppOpenAd();
    ASSERT_TRUE(controller->IsAdLoaded(EAdType::AppOpen));
    EXPECT_EQ(main->Network().LoadCount(AdFormat::AppOpen), 1);

    // The age now equals the limit exactly, and that already counts as too old: an advert is
    // usable only while its age is below it.
    now += AdMobAppOpenAd::kUsableMilliseconds;
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::AppOpen)) << "too old to show";
    // Expiry alone is not expected to queue a load here, so the test asks for one itself.
    AdsController::CurrentMediator()->AddToLoad(EAdType::AppOpen);
    Step(2);
    EXPECT_EQ(main->Network().LoadCount(AdFormat::AppOpen), 2) << "a new load is allowed";
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::AppOpen));
    Stage::Time::SetWallClock({});
}

TEST_F(AdNetworkDataTest, AppOpenShowIsHandledOnTheMainThreadAndDropsItsAdvert) {
    StartWithAppOpenAd();
    ASSERT_TRUE(controller->IsAdLoaded(EAdType::AppOpen));

    auto record = MakeShared<ShowRecord>();
    Device::StandInDialogs::Script(DialogSdk(EAdMediator::AdMob), "close");
    controller->ShowAd("Start", EAdType::AppOpen, record->OnShow(), record->OnPaid());
    // ShowAd returns before any callback was handled, so the loaded state may change only in a
    // later frame.
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::AppOpen)) << "nothing changes before the network answers";
    Step(0.5f);
    EXPECT_EQ(record->statuses, (std::vector<EAdStatus>{EAdStatus::Started, EAdStatus::Watched}));
    EXPECT_TRUE(record->onMainThread);
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::AppOpen)) << "a closed app-open advert is dropped";
    // Nothing is queued by hand here: the closed show itself must bring the second load.
    Step(2);
    EXPECT_EQ(main->Network().LoadCount(AdFormat::AppOpen), 2);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::AppOpen));
}

TEST_F(AdNetworkDataTest, StartingTwiceReloadsAndDisposeKeepsTheMainNetworkStarted) {
    Start(EAdMediator::AdMob);
    Step(4);
    // Kept to compare identity: the second start must reuse this very object, even though its
    // service names another network.
    auto adapter = AdsController::CurrentMediator();
    controller->InitAdsApi(MakeService(EAdMediator::YandexMobile), "", "");
    EXPECT_EQ(AdsController::CurrentMediator(), adapter) << "the adapter keeps its network";
    EXPECT_EQ(main->InitializeCount(), 1);

    // Disposing a controller leaves the process-wide adapter and the started SDK in place, which
    // is why the next controller does not initialize again.
    controller->Dispose();
    auto next = MakeShared<AdsController>();
    next->InitAdsApi(MakeService(EAdMediator::AdMob), "", "");
    Step(4);
    EXPECT_EQ(main->InitializeCount(), 1) << "the next controller only reloads the started network";
    EXPECT_TRUE(next->IsAdLoaded(EAdType::Rewarded));
    next->Dispose();

    // A reload before any start is refused with an error line.
    AdsController::ResetProcessState();
    errors.clear();
    // The reset removed the current adapter, so there is nothing to reload and the call ends with
    // the error line.
    next->ReloadAdsApi(MakeService(EAdMediator::AdMob));
    ASSERT_EQ(errors.size(), 1u);
    // Only the end of the line is compared, so the test does not depend on what the log puts
    // before it.
    EXPECT_THAT(errors[0], ::testing::EndsWith("AdsController: ReloadAdsApi: currentAd is null"));
    // TearDown fails the test if errors remain, so the expected one is removed.
    errors.clear();
}

TEST_F(AdNetworkDataTest, NetworkCheckerFollowsTheOnlineMonitor) {
    Device::Http::SetResponder([](const Device::HttpRequest&) {
        Device::HttpResponse answer;
        answer.status = 200;
        return std::optional<Device::HttpResponse>(answer);
    });
    auto checker = MakeShared<GameAdNetworkChecker>();
    std::vector<bool> heard;
    auto listener = MakeShared<ShowRecord>();
    // The listener is added before any monitor exists and must still hear the changes once the
    // checker has found one.
    checker->OnOnlineStatusChange().Add(listener.Get(), [&](bool online) { heard.push_back(online); });
    EXPECT_FALSE(checker->IsConnectionAvailable()) << "no monitor yet";

    auto node = Stage::Node::Create("OnlineMonitor");
    auto monitor = node->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://online.test/check";
    EXPECT_FALSE(checker->IsConnectionAvailable());  // starts following the monitor that came up
    // The check answers on its own schedule, so the status is read only after the HTTP layer is
    // idle.
    monitor->CheckNow();
    Device::Http::WaitIdle();
    EXPECT_TRUE(checker->IsConnectionAvailable());

    // Removing the responder and cutting the line makes the next check fail, which is the change
    // to offline.
    Device::Http::SetResponder({});
    Device::Http::SetLineCut(true);
    monitor->CheckNow();
    Device::Http::WaitIdle();
    EXPECT_FALSE(checker->IsConnectionAvailable());
    // Disposed before the line is restored, so a later recovery cannot add a third entry to what
    // was heard.
    checker->Dispose();
    Device::Http::SetLineCut(false);
    // Only changes are reported: the offline state at the beginning is not in the list.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
