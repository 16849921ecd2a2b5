#include <thread>

#include "device/desktop/DesktopTrackingAuthorization.h"
#include "device/desktop/StandInDialogs.h"
#include "framework/process/Process.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "monetization/ads/consent/ATTracking.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "monetization/policy/PolicyFixture.h"
#include "player/TargetingEvaluator.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "stage/StageFixture.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

using Device::DesktopConsentSdk;
using Device::StandInDialogs;

/// The consent the main network's mediated networks were last told: "1", "0" or "" when none.
std::string MediatedConsent(const Device::DesktopAdNetworkMainSdk& sdk) {
    // Both keys must be present, otherwise the result is empty and means that nothing was told
    // yet. The two are expected to agree, and a mismatch fails the calling test from in here.
    const auto colony = sdk.mediatedConsent.find("AdColony.gdprConsentString");
    const auto tapjoy = sdk.mediatedConsent.find("Tapjoy.userConsent");
    if (colony == sdk.mediatedConsent.end() || tapjoy == sdk.mediatedConsent.end()) return {};
    EXPECT_EQ(colony->second, tapjoy->second);
    return colony->second;
}

int OpenDialogs(const std::string& sdk) {
    int count = 0;
    // Each comparison adds 0 or 1, so dialogs of other services do not count.
    for (const auto& dialog : StandInDialogs::Open()) count += dialog.sdk == sdk;
    return count;
}

// Follows one player through a refusal, a change of mind and a second start. The refusal leaves
// the value at "0", where it stood before the answer, so the later change to "1" is what proves
// that an answer arrives.
TEST_F(PolicyTest, FirstStartWithConsentRequiredShowsTheFormAndTheNetworksHearOnlyTheRealAnswer) {
    consent->inRegulatedRegion = true;
    StartAt(3);
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), 1) << "the form waits for its answer";
    EXPECT_EQ(OpenDialogs(Device::DesktopTrackingAuthorization::DialogSdk), 0) << "this platform never asks";
    EXPECT_EQ(MediatedConsent(*main), "0") << "no consent before the answer";

    ASSERT_TRUE(StandInDialogs::Choose(DesktopConsentSdk::DialogSdk, DesktopConsentSdk::ChoiceDecline));
    Step(0.3f);
    EXPECT_EQ(MediatedConsent(*main), "0");
    EXPECT_EQ(main->mediatedConsent.at("Vungle.consentStatus"), "opted_out");

    // The settings window offers the form again; the new answer reaches the networks.
    EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());
    ConsentInformation::ShowConsentForm();
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), 1);
    ASSERT_TRUE(StandInDialogs::Choose(DesktopConsentSdk::DialogSdk, DesktopConsentSdk::ChoiceConsent));
    Step(0.3f);
    EXPECT_EQ(MediatedConsent(*main), "1");

    // The next start knows the answer: no form, and the networks hear it at once.
    main->mediatedConsent.clear();
    Restart();
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), 0);
    EXPECT_EQ(MediatedConsent(*main), "1");
}

// The answer is given while no network runs, so it must be kept and handed over when a later
// set-up starts one.
TEST_F(PolicyTest, AnAnswerGivenWhileAdvertsAreOffReachesTheNetworkALaterSetUpStarts) {
    consent->inRegulatedRegion = true;
    StartAt(1);
    ASSERT_FALSE(GameAdsController::AdsEnabled());
    ASSERT_TRUE(StandInDialogs::Choose(DesktopConsentSdk::DialogSdk, DesktopConsentSdk::ChoiceConsent));
    Step(0.3f);
    EXPECT_TRUE(main->mediatedConsent.empty()) << "no network runs below the adverts' level";

    // The player reaches the adverts' level; a soft restart sets the same controller up again.
    player->GetData()->levels->currentLevelOrder = 3;
    // Targeting results are cached; without this the set-up could still judge the player by level
    // 1 and leave adverts off.
    player->Targeting().ResetCache();  // as the save after a win does
    Finalize();
    ASSERT_EQ(GameAdsController::CurrentMediator(), EAdMediator::AdMob);
    EXPECT_EQ(MediatedConsent(*main), "1");
}

/// The desktop consent service answering on a thread of its own, as the phone's does.
class ThreadedConsentSdk : public DesktopConsentSdk {
public:
    // The base class does its work on the new thread, and join holds this call until that thread
    // has ended. The outcome therefore does not depend on timing.
    void RequestConsentInfoUpdate(const RequestParameters& parameters, Done onDone) override {
        std::thread([this, parameters, onDone] {
            DesktopConsentSdk::RequestConsentInfoUpdate(parameters, onDone);
        }).join();
    }
};

TEST_F(PolicyTest, AnAnswerFromAnotherThreadEndsTheConsentStepOnTheMainThreadInTheNextFrame) {
    // Ends the fixture's override before the next one begins, so the two are not in force
    // together.
    consentInUse.reset();
    consentInUse.emplace(MakeShared<ThreadedConsentSdk>());
    Start();
    player->GetData()->levels->currentLevelOrder = 3;
    // The process is created by hand instead of through StartAt, so that its state can be watched
    // between the call and the next frame.
    auto finalization = player->CreateFinalizationProcess();
    finalization->Execute();
    EXPECT_EQ(finalization->CurrentState(), Core::Process::State::InProgress) << "the answer waits for a frame";
    // The ads controller does not exist until the consent step is over, so no network can start
    // ahead of the answer.
    EXPECT_FALSE(player->Ads());
    Step(0.1f);
    EXPECT_EQ(finalization->CurrentState(), Core::Process::State::Complete);
    ASSERT_TRUE(player->Ads());
    EXPECT_EQ(MediatedConsent(*main), "1") << "consent is not required here";
}

TEST_F(PolicyTest, OnlyADevelopmentBuildSendsTheTestDevicesWhichThenCountAsInsideTheRegion) {
    auto control = ControlLibrary::Instance()->Client();
    // Set on the shared client record before the start. The region is left unregulated, so the
    // form at the end can come from the test device alone.
    control->consentTestDevices = {DesktopConsentSdk::DeviceId};
    StartAt(3);
    EXPECT_FALSE(consent->LastParameters().debugSettings) << "a release build sends no debug settings";
    EXPECT_TRUE(consent->LastParameters().testDeviceIds.empty());
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), 0);

    // The flag is static, so it is on just for the restart and goes back before the checks; a
    // failing check cannot leave it set for other tests.
    Stage::Time::SetDevelopmentBuild(true);
    Restart();
    Stage::Time::SetDevelopmentBuild(false);
    EXPECT_TRUE(consent->LastParameters().debugSettings);
    EXPECT_EQ(consent->LastParameters().testDeviceIds, control->consentTestDevices);
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), 1);
}

// One start of the game: the region, a possible error, the level that picks the network, and the
// consent and number of open forms expected.
struct StartCase {
    const char* name;
    bool regulated;
    // An empty string means that the update succeeds.
    const char* updateError;
    std::uint32_t level;
    bool consentGiven;
    int forms;
};

class ConsentStartTest : public PolicyTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ConsentStartTest, TheNetworkInUseHearsWhetherConsentIsReallyGiven) {
    const auto& c = GetParam();
    consent->inRegulatedRegion = c.regulated;
    consent->nextUpdateError = c.updateError;
    StartAt(c.level);
    EXPECT_EQ(OpenDialogs(DesktopConsentSdk::DialogSdk), c.forms);
    if (GameAdsController::CurrentMediator() == EAdMediator::YandexMobile) {
        // Compared as an optional, so a network that was told nothing fails the case even where
        // false is expected.
        EXPECT_EQ(secondary->userConsent, std::optional<bool>(c.consentGiven));
        EXPECT_TRUE(main->mediatedConsent.empty());
    } else {
        EXPECT_EQ(MediatedConsent(*main), c.consentGiven ? "1" : "0");
    }
    const bool failed = *c.updateError != '\0';
    ASSERT_EQ(errors.size(), failed ? 1u : 0u);
    if (failed) {
        EXPECT_NE(errors[0].find("GoogleConsentInformation error:" + std::string(c.updateError)), std::string::npos);
    }
    errors.clear();
}

// A failed update in a regulated region opens no form and still tells the network "0": an unknown
// state counts as consent not given. Level 5 repeats both regions for the secondary network.
INSTANTIATE_TEST_SUITE_P(Starts, ConsentStartTest,
                         ::testing::Values(StartCase{"NotRequired", false, "", 3, true, 0},
                                           StartCase{"Required", true, "", 3, false, 1},
                                           StartCase{"UpdateFails", true, "no network", 3, false, 0},
                                           StartCase{"SecondaryNetwork", false, "", 5, true, 0},
                                           StartCase{"SecondaryNetworkRequired", true, "", 5, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clears the dialogs on both sides of a test, after the base is set up and before it is torn down,
// because they are static and would carry over.
class TrackingTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        StandInDialogs::Reset();
    }
    void TearDown() override {
        StandInDialogs::Reset();
        StageTest::TearDown();
    }
};

TEST_F(TrackingTest, TheSystemAsksOnceAndKeepsTheAnswer) {
    auto sdk = MakeShared<Device::DesktopTrackingAuthorization>();
    Device::TrackingAuthorizationSdk::Override inUse(sdk);
    EXPECT_EQ(ATTracking::Status(), EAuthorizationStatus::NotDetermined);

    std::vector<EAuthorizationStatus> answers;
    ATTracking::RequestTrackingAuthorization([&](EAuthorizationStatus status) { answers.push_back(status); });
    EXPECT_TRUE(answers.empty()) << "the answer waits for the user";
    ASSERT_TRUE(StandInDialogs::Choose(Device::DesktopTrackingAuthorization::DialogSdk, "allow"));
    // No game runs here to deliver the choice, so the dialogs are pumped by hand. The second
    // request then gets the kept answer at once, without another prompt.
    StandInDialogs::Pump();
    ATTracking::RequestTrackingAuthorization([&](EAuthorizationStatus status) { answers.push_back(status); });
    EXPECT_EQ(answers,
              (std::vector<EAuthorizationStatus>{EAuthorizationStatus::Authorized, EAuthorizationStatus::Authorized}));
    EXPECT_EQ(ATTracking::Status(), EAuthorizationStatus::Authorized);
    EXPECT_EQ(sdk->Prompts(), 1);
}

TEST_F(TrackingTest, WithoutATrackingServiceTheAnswerIsNotDeterminedAtOnce) {
    std::vector<EAuthorizationStatus> answers;
    // With no service passed in, the callback has to run before the call returns, since nothing
    // could deliver an answer later.
    ATTracking::Request(nullptr, [&](EAuthorizationStatus status) { answers.push_back(status); });
    EXPECT_EQ(answers, std::vector<EAuthorizationStatus>{EAuthorizationStatus::NotDetermined})
        << "a caller waiting for the answer would wait for ever";
}

TEST(TrackingRequestTest, OnlyAnIPhoneFromSystem14_5AsksAtStartOnceAndOnlyWithoutOtherRequests) {
    struct Case {
        bool iPhone;
        float version;
        bool requested, reward, window, asks;
    };
    // The first two rows ask, with 14.5 itself included. Each of the others breaks one condition:
    // version 14.4, not an iPhone, already requested, or a reward or window request.
    const Case cases[] = {
        {true, 14.5f, false, false, false, true},  {true, 15.0f, false, false, false, true},
        {true, 14.4f, false, false, false, false}, {false, 15.0f, false, false, false, false},
        {true, 15.0f, true, false, false, false},  {true, 15.0f, false, true, false, false},
        {true, 15.0f, false, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATTracking::NeedsRequestAtStart(c.iPhone, c.version, c.requested, c.reward, c.window), c.asks)
            << c.iPhone << " " << c.version << " " << c.requested << c.reward << c.window;
}

}  // namespace
}  // namespace Quorlin::Game::Testing
