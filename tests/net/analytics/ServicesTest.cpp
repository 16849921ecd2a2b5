#include <clocale>
#include <locale>
#include <sstream>

#include "device/desktop/DesktopAttributionSdk.h"
#include "device/desktop/DesktopCrashReportSdk.h"
#include "device/desktop/DesktopOutsideAnalyticsSdk.h"
#include "device/sdks/AttributionSdk.h"
#include "device/sdks/CrashReportSdk.h"
#include "device/sdks/OutsideAnalyticsSdk.h"
#include "device/sdks/SocialSignInSdk.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/rewards/Drops.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/RecordsFixture.h"
#include "net/analytics/StartedSignIn.h"
#include "net/analytics/ads/AdRevenueData.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/records/TutorialData.h"
#include "net/analytics/services/AppsFlyerAnalyticsService.h"
#include "net/analytics/services/AppsFlyerListener.h"
#include "net/analytics/services/EngineAnalyticsService.h"
#include "net/analytics/services/FacebookAnalyticsService.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game::Testing {
namespace {

// Addressed to everyone, so what a service leaves out in these tests is its own choice and not the
// routing's.
constexpr auto kServicesDefault = EBroadcastChannel::Default;

/// Counts the attribution answers the loading waits for.
class AttributionWait : public Core::Object, public IAttributionReceiver {
public:
    void CallOnAttributionReceived() override { ++received; }
    int received = 0;
};

/// The desktop stand-ins, fresh for each test, recording into the test's data folder.
class ServicesTest : public RecordsTest {
protected:
    // RecordsTest has already registered the capturing service. The reset removes it together with
    // the controller, so each test has to call InitializeServices for the services it wants.
    void SetUp() override {
        RecordsTest::SetUp();
        GameAnalyticsController::Reset();
    }
    // Answers still under way on other threads must land before the base class disposes of the
    // player and the configuration, so both waits come first.
    void TearDown() override {
        attribution->WaitForAnswers();
        crashReports->WaitForAnswers();
        RecordsTest::TearDown();
    }
    /// The crash-report service, ready once its check has answered on the main thread.
    Shared<FirebaseAnalyticsService> StartCrashReports() {
        // The order matters: InitializeServices starts the check, WaitForAnswers lets the other
        // thread finish, and the frame hands the answer to the service. The returned service can
        // still be uninitialised, as when dependencies are missing.
        auto service = MakeShared<FirebaseAnalyticsService>();
        GameAnalyticsController::InitializeServices({service});
        crashReports->WaitForAnswers();
        Frames(1);
        return service;
    }
    void LoadControl(const std::string& adUnit, int activationLevel) {
        // Both values are overwritten together, so LoadControl("", 3) also leaves the rewarded ad
        // unit empty.
        auto& control = UseControl();
        control.admob.adUnitIdRewarded = adUnit;
        control.afActivationLevelEvent = activationLevel;
    }
    /// The calls of one stand-in file, each as "call name".
    std::vector<std::string> Calls(const std::string& file, const std::string& call) const {
        std::vector<std::string> calls;
        for (const auto& line : Lines(file))
            if (Text(line, "call") == call) calls.push_back(Text(line, "name"));
        return calls;
    }
    /// The parameters of the last call of that name, as JSON.
    std::string LastParameters(const std::string& file, const std::string& call, const std::string& key) const {
        // Later matches overwrite earlier ones, and a call without the key is passed over; an
        // empty string means that no call had it. The result is text, so comparisons also pin the
        // member order and whether a number is quoted.
        std::string found;
        for (const auto& line : Lines(file))
            if (Text(line, "call") == call)
                if (const auto* values = line.Find(key)) found = Core::Json::WriteTree(*values);
        return found;
    }

    Shared<Device::DesktopAttributionSdk> attribution = MakeShared<Device::DesktopAttributionSdk>();
    Shared<Device::DesktopCrashReportSdk> crashReports = MakeShared<Device::DesktopCrashReportSdk>();
    Shared<Device::DesktopOutsideAnalyticsSdk> outside = MakeShared<Device::DesktopOutsideAnalyticsSdk>();
    Device::AttributionSdk::Override useAttribution{attribution};
    Device::CrashReportSdk::Override useCrashReports{crashReports};
    Device::OutsideAnalyticsSdk::Override useOutside{outside};
};

const std::string CrashFile = Device::DesktopCrashReportSdk::FileName;
const std::string AttributionFile = Device::DesktopAttributionSdk::FileName;
const std::string AnalyticsFile = Device::DesktopOutsideAnalyticsSdk::FileName;

TEST_F(ServicesTest, CrashReportKeysWaitUntilTheServiceIsReady) {
    auto service = MakeShared<FirebaseAnalyticsService>();
    GameAnalyticsController::InitializeServices({service});
    // This value is lost, not held back until the service is ready.
    FirebaseAnalyticsService::SetUserMetadata("data.pid", "too-early");
    crashReports->WaitForAnswers();
    EXPECT_FALSE(service->IsInitialized());  // the answer came on another thread; the next frame takes it
    Frames(1);
    ASSERT_TRUE(service->IsInitialized());
    FirebaseAnalyticsService::SetUserMetadata("data.pid", "m-77");
    FirebaseAnalyticsService::SetUserMetadata("currentLevelOrder", "12");
    FirebaseAnalyticsService::SetUserMetadata("lastCompletedQuestId", "31");
    FirebaseAnalyticsService::SetMetadata_UserId("5001");
    // Without an online check the device counts as offline, and the service says so once ready.
    EXPECT_EQ(crashReports->CustomKeys(), (std::map<std::string, std::string>{{"isInternetAvailable", "false"},
                                                                              {"data.pid", "m-77"},
                                                                              {"currentLevelOrder", "12"},
                                                                              {"lastCompletedQuestId", "31"}}));
    std::vector<std::string> calls;
    for (const auto& line : Lines(CrashFile)) calls.push_back(Text(line, "call"));
    // Of the four setCustomKey calls the first is the service's own online key and the other three
    // are the keys set above. Had the early key been stored, there would be a fifth.
    EXPECT_EQ(calls, (std::vector<std::string>{"checkDependencies", "setAnalyticsCollectionEnabled",
                                               "setCrashCollectionEnabled", "setCustomKey", "setCustomKey",
                                               "setCustomKey", "setCustomKey", "setUserId"}));
}

TEST_F(ServicesTest, TheCrashReportsOnlineKeyFollowsTheOnlineCheck) {
    auto node = Stage::Node::Create("OnlineMonitor");
    auto monitor = node->AddComponent<Core::OnlineMonitor>();
    monitor->OnInternetStatusChanged.Raise(true);  // before the service is ready: not recorded
    EXPECT_TRUE(crashReports->CustomKeys().empty());
    StartCrashReports();
    const std::string key(FirebaseAnalyticsService::InternetAvailableKey);
    // The earlier true did not carry over: the service starts at "false" and follows the monitor
    // from then on.
    EXPECT_EQ(crashReports->CustomKeys()[key], "false");
    monitor->OnInternetStatusChanged.Raise(true);
    EXPECT_EQ(crashReports->CustomKeys()[key], "true");
    monitor->OnInternetStatusChanged.Raise(false);
    EXPECT_EQ(crashReports->CustomKeys()[key], "false");
    node->Destroy();
}

TEST_F(ServicesTest, MissingCrashReportDependenciesKeepTheServiceOffForTheProcess) {
    // Has to be set before StartCrashReports, because InitializeServices starts the check that
    // reports it.
    crashReports->dependencyStatus = Device::CrashReportSdk::DependencyStatus::UnavailableMissing;
    auto service = StartCrashReports();
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies : UnavailableMissing"));
    // The failed check leaves the service registered but not ready, so the record and the key are
    // both dropped without a call to the SDK.
    GameAnalyticsController::LogEvent(StartLevelData(kServicesDefault));
    FirebaseAnalyticsService::SetUserMetadata("data.pid", "m-1");
    EXPECT_TRUE(Calls(CrashFile, "logEvent").empty());
    EXPECT_TRUE(crashReports->CustomKeys().empty());
}

TEST_F(ServicesTest, CrashReportAnalyticsMapsLevelsAndRewardedAdverts) {
    StartCrashReports();
    auto screen = MakeShared<FakeLevelScreen>();
    screen->name = "level_3.txt";
    AnalyticsPorts::LevelScreen = screen;
    GameAnalyticsController::LogEvent(StartLevelData(kServicesDefault));
    // Without a level controller a completed level goes nowhere here.
    GameAnalyticsController::LogEvent(CompleteLevelData(nullptr, kServicesDefault));
    Drops reward;
    reward.money = {MakeShared<MoneyDropItem>(2, 15)};
    reward.lives = MakeShared<LivesDropItem>(1);
    GameAnalyticsController::LogEvent(
        StartTutorialData(GameEventName::StartTutorial, kServicesDefault));  // not taken here
    // This call logs an ADS record as well as AD_PROMPT, and only the second becomes a logEvent
    // call.
    GameAnalyticsController::LogAdsEvent(&reward, "lives", EAdType::Rewarded, EAdStatus::Started);
    EXPECT_EQ(Calls(CrashFile, "logEvent"), (std::vector<std::string>{"START_LEVEL", "AD_PROMPT"}));
    // Amounts go out as strings here: the 15 and the 1 of the reward are quoted.
    EXPECT_EQ(LastParameters(CrashFile, "logEvent", "parameters"),
              R"({"library":"","place":"lives","hard_by_ads":"15","life_by_ads":"1"})");
}

TEST_F(ServicesTest, EngineAnalyticsTakesTheMainPaymentsWithTypedValues) {
    GameAnalyticsController::InitializeServices({MakeShared<EngineAnalyticsService>()});
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kServicesDefault));
    GameAnalyticsController::LogEvent(QuestWindowPaymentData(GameEventName::QuestWindowInApp, kServicesDefault));
    GameAnalyticsController::LogEvent(MysteryCasePaymentData(GameEventName::MysteryCaseInApp, kServicesDefault));
    GameAnalyticsController::LogEvent(SendNotificationData(9, GameEventName::SendNotification, kServicesDefault));
    // Four records were logged; the mystery case payment is the one this service leaves out.
    EXPECT_EQ(Calls(AnalyticsFile, "engineCustomEvent"),
              (std::vector<std::string>{"START_LEVEL_IN_APP", "QUEST_WINDOW_IN_APP", "SEND_NOTIFICATION"}));
    // The id stays a JSON number, unlike the quoted amounts in the crash-report parameters.
    EXPECT_EQ(LastParameters(AnalyticsFile, "engineCustomEvent", "parameters"), R"({"library":"","id":9})");
    outside->engineAnalyticsEnabled = false;
    GameAnalyticsController::LogEvent(SendNotificationData(10, GameEventName::SendNotification, kServicesDefault));
    // The same three calls as before: with the SDK switched off, a kind of record that was sent
    // above adds nothing.
    EXPECT_EQ(Calls(AnalyticsFile, "engineCustomEvent").size(), 3u);
}

TEST_F(ServicesTest, AppEventsNeedTheStartedSignInAndSkipPayments) {
    GameAnalyticsController::InitializeServices({MakeShared<FacebookAnalyticsService>()});
    GameAnalyticsController::LogEvent(StartLevelData(kServicesDefault));
    EXPECT_TRUE(Calls(AnalyticsFile, "logAppEvent").empty());
    // The override lasts to the end of the test. The record logged before it is not sent
    // afterwards, so START_LEVEL appears only once below.
    Device::SocialSignInSdk::Override started(MakeShared<StartedSignIn>());
    GameAnalyticsController::LogEvent(StartLevelData(kServicesDefault));
    GameAnalyticsController::LogEvent(StartLevelPaymentData(GameEventName::StartLevelInApp, kServicesDefault));
    GameAnalyticsController::LogEvent(StartTutorialData(GameEventName::StartTutorial, kServicesDefault));
    GameAnalyticsController::LogEvent(
        StartCutsceneMetaData(4, "intro_cut", GameEventName::StartCutsceneMeta, kServicesDefault));
    EXPECT_EQ(Calls(AnalyticsFile, "logAppEvent"),
              (std::vector<std::string>{"START_LEVEL", "START_TUTORIAL", "START_CUTSCENE_META"}));
    // Fields the constructor was not given are sent too, as 0.
    EXPECT_EQ(LastParameters(AnalyticsFile, "logAppEvent", "parameters"),
              R"({"library":"","scene_id":4,"timeline_name":"intro_cut","scene_duration":0,"scene_first_tap":0,)"
              R"("tap_count":0})");
}

TEST_F(ServicesTest, AttributionCountsTheActivationLevelAndBoostSpending) {
    // The handler is called directly, so no routing takes place: the boost record goes out
    // although it is addressed to the Quorlin channel.
    AppsFlyerCustomHandler handler;
    CompleteLevelData first(nullptr, kServicesDefault);
    // Without a control record the activation level is 1, so level 1 adds ACTIVATION_LEVEL_id1,
    // and level 3 adds no such event until LoadControl sets 3.
    first.level_id = 1;
    handler.Handle(first);
    CompleteLevelData third(nullptr, kServicesDefault);
    third.level_id = 3;
    handler.Handle(third);
    LoadControl("", 3);
    handler.Handle(third);
    BoostSpendLevelData spend(2, 40, 1, GameEventName::BoostSpendLevel, EBroadcastChannel::Quorlin);
    handler.Handle(spend);
    EXPECT_EQ(Calls(AttributionFile, "sendEvent"),
              (std::vector<std::string>{"COMPLETE_LEVEL", "ACTIVATION_LEVEL_id1", "COMPLETE_LEVEL", "COMPLETE_LEVEL",
                                        "ACTIVATION_LEVEL_id3", "BOOST_SPEND_LEVEL"}));
    EXPECT_EQ(LastParameters(AttributionFile, "sendEvent", "values"),
              R"({"boost_id":"2","hard_spend":"0","library":"","place":"inside_level"})");
}

TEST_F(ServicesTest, AWatchedAdvertWithoutRevenueOnlyCountsTheImpression) {
    AppsFlyerCustomHandler handler;
    AdsData watched(GameEventName::Ads, kServicesDefault, "lives", "rewarded", "watched");
    handler.Handle(watched);
    EXPECT_EQ(Calls(AttributionFile, "sendEvent"), (std::vector<std::string>{"monetization_rewardImpr"}));
    // Revenue needs the currency, the precision and the rewarded ad unit of the control record.
    watched.ad_currency = "USD";
    watched.ad_precision = "Precise";
    // Currency and precision are there now, but no control record gives the ad unit, so the second
    // call is another impression and not an ad_revenue event.
    handler.Handle(watched);
    EXPECT_EQ(Calls(AttributionFile, "sendEvent").size(), 2u);
}

TEST_F(ServicesTest, AdvertRevenueAlwaysGoesOutWithADecimalPoint) {
    LoadControl("rewarded-unit", 0);
    // A device whose number format writes a decimal comma.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the Comma facet and deletes it. A stream takes the global locale when it
    // is created, so localised has to be declared after this line.
    auto previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    std::ostringstream localised;
    localised << 0.25;
    AdsData paid(GameEventName::Ads, kServicesDefault, "lives", "rewarded", "watched");
    // 0.25 is exact in binary, so the expected text carries no rounding digits.
    paid.ad_micro_value = 0.25f;
    paid.ad_currency = "USD";
    paid.ad_precision = "Precise";
    paid.ad_network = "net-a";
    AppsFlyerCustomHandler().Handle(paid);
    // Put back before the recorded lines are read, so the comma cannot reach the reading code or a
    // later test.
    std::locale::global(previous);
    EXPECT_EQ(localised.str(), "0,25");  // the fixture really is a comma locale
    EXPECT_EQ(Calls(AttributionFile, "sendEvent"), (std::vector<std::string>{"monetization_rewardImpr", "ad_revenue"}));
    EXPECT_EQ(LastParameters(AttributionFile, "sendEvent", "values"),
              R"({"adunitid":"rewarded-unit","af_currency":"USD","af_revenue":"0.25","network":"net-a",)"
              R"("precision":"Precise"})");
}

TEST_F(ServicesTest, AttributionStartsWithTheMobileIdAndItsAnswerReachesThePlayerOnTheMainThread) {
    auto& loaded = MakeLoadedPlayer();
    auto wait = MakeShared<AttributionWait>();
    AnalyticsPorts::AttributionReceiver = wait;
    auto service = MakeShared<AppsFlyerAnalyticsService>("devkey-abcdefghijklmnop", "1234567890");
    // No mobile id is known yet, so the service is registered but waits; SetMobileId below is what
    // starts the SDK.
    GameAnalyticsController::InitializeServices({service});
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_TRUE(Calls(AttributionFile, "startSDK").empty());

    // Must come before SetMobileId, which starts the SDK and with it the answer that carries these
    // values. With a campaign the install is stored as "paid"; the next test sets none and gets
    // "organic".
    attribution->campaign = "spring";
    attribution->adset = "set-a";
    loaded.Settings()->SetMobileId("m-42");
    EXPECT_TRUE(service->IsInitialized());
    attribution->WaitForAnswers();
    EXPECT_EQ(wait->received, 0);  // not before the main thread takes the message
    EXPECT_EQ(loaded.GetData()->afCampaign, "");
    Frames(1);
    EXPECT_EQ(wait->received, 1);
    EXPECT_EQ(loaded.GetData()->afCampaign, "spring");
    EXPECT_EQ(loaded.GetData()->afAdset, "set-a");
    EXPECT_EQ(loaded.GetData()->afAttribution, "paid");
    std::vector<std::string> calls;
    for (const auto& line : Lines(AttributionFile)) calls.push_back(Text(line, "call"));
    // The customer id is set ahead of startSDK, so the SDK already has it when it starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"setIsDebug", "initSDK", "setCustomerUserId", "startSDK", "log"}));
    // The developer key is a credential: the record says only that one was given.
    std::ifstream file(data.File(AttributionFile));
    // Reads the raw file rather than single fields, so the key would be found wherever it was
    // written. The empty braces stand for the end-of-stream iterator.
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find("devkey-abcdefghijklmnop"), std::string::npos);
    EXPECT_NE(text.find("\"devKeyGiven\":true"), std::string::npos);
    // A later change of the id starts nothing again.
    loaded.Settings()->SetMobileId("m-43");
    EXPECT_EQ(Calls(AttributionFile, "startSDK").size(), 1u);
}

TEST_F(ServicesTest, AnOrganicInstallAndAFailedAnswerBothEndTheWait) {
    auto& loaded = MakeLoadedPlayer();
    // Here the id is set first, so InitializeServices can start the SDK at once, without waiting
    // for a change of the id.
    loaded.Settings()->SetMobileId("m-1");
    auto wait = MakeShared<AttributionWait>();
    AnalyticsPorts::AttributionReceiver = wait;
    GameAnalyticsController::InitializeServices({MakeShared<AppsFlyerAnalyticsService>("key", "1234567890")});
    attribution->WaitForAnswers();
    Frames(1);
    EXPECT_EQ(loaded.GetData()->afAttribution, "organic");
    EXPECT_EQ(wait->received, 1);
    attribution->failConversion = true;
    attribution->StartSdk();
    attribution->WaitForAnswers();
    Frames(1);
    EXPECT_EQ(wait->received, 2);
    EXPECT_EQ(loaded.GetData()->afAttribution, "organic");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
