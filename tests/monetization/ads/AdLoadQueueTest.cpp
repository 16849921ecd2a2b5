/*
 * Drives the ad load queue through a real AdsController against scripted desktop networks and
 * checks which format loads when. A test scripts load outcomes, cooldowns or connectivity first,
 * then starts the layer and advances it with Step, so the expected times are sums of stepped
 * seconds. Load counts show what the network was asked for, while IsAdLoaded shows what the game
 * can use. The cases cover failed, silent, offline and restarted loads, and the thread on which
 * the game hears of a load.
 */
#include <atomic>
#include <thread>

#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "framework/online/OnlineMonitor.h"
#include "monetization/ads/Ads.h"
#include "monetization/ads/AdsFixture.h"
#include "monetization/ads/IAdApi.h"
#include "monetization/ads/networks/GameAdNetworkChecker.h"
#include "monetization/ads/networks/NetworkAdApi.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

using Device::AdFormat;
using Device::AdLoadOutcome;

class AdLoadQueueTest : public AdsTest {
protected:
    // Reads the queue through the current mediator, which is process-wide rather than owned by
    // this fixture's controller. With no mediator of the expected kind, or no ad set yet, the
    // result is an empty list, so an empty answer alone does not prove that the queue ran dry.
    std::vector<EAdType> Queued() const {
        auto api = SharedCast<NetworkAdApi>(AdsController::CurrentMediator());
        return api && api->AdSet() ? api->AdSet()->QueuedTypes() : std::vector<EAdType>();
    }
    // Counts requests on the main network only; tests of the secondary network ask its SDK
    // directly.
    int Loads(AdFormat format) { return main->Network().LoadCount(format); }
};

TEST_F(AdLoadQueueTest, NoFillWithCooldownZeroRetriesAfterSixtyOneSeconds) {
    KeepUnitIds(true, false, false);
    // A cooldown of zero does not mean an immediate retry: the steps below expect a 60 s wait in
    // its place.
    SetCooldown(0);
    main->Network().ScriptLoad(AdFormat::Rewarded, AdLoadOutcome::NoFill);
    Start(EAdMediator::AdMob);
    Step(1.2f);  // the first load waits 1 s, then the network says no fill
    ASSERT_EQ(Loads(AdFormat::Rewarded), 1);
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Rewarded));

    // The first request goes out at about 1 s, so the next is due near 1 + 60 + 1 = 62 s. This
    // step ends at 61.7 s, just before it, and the following one at 62.7 s, just after.
    Step(60.5f);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 1) << "60 s plus the 1 s of every load have not passed yet";
    Step(1.0f);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
    // The scripted NoFill was used up by the first load, so the second one succeeds.
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
}

TEST_F(AdLoadQueueTest, FailedAdWaitsItsCooldownWhileTheOthersLoadFirst) {
    SetCooldown(30);
    main->Network().ScriptLoad(AdFormat::Rewarded, AdLoadOutcome::Error);
    Start(EAdMediator::AdMob);
    // Four seconds cover one load per second: rewarded fails, then interstitial and banner load in
    // turn.
    Step(4);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Banner));
    EXPECT_EQ(main->Network().LoadCount(AdFormat::AppOpen), 0) << "app-open has no unit id and never loads";
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Rewarded));
    // Rewarded gets its turn again at about 3 s and is due at 3 + 31 = 34 s; this step stops at 33
    // s. Had the wait begun at the failure, around 1 s, the advert would already be loaded here.
    Step(29);
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Rewarded)) << "its 31 s began when its turn came, after the others";
    Step(2);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
}

TEST_F(AdLoadQueueTest, OfflineNothingLoadsAndReconnectingResumesByItself) {
    network->online = false;
    Start(EAdMediator::AdMob);
    Step(10);
    EXPECT_EQ(main->InitializeCount(), 0) << "the main network starts only online";
    for (auto format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) EXPECT_EQ(Loads(format), 0);

    // Nothing else is called on the controller after this, so the start of the network and the
    // loads must follow from the status change itself.
    network->Set(true);
    Step(5);
    EXPECT_EQ(main->InitializeCount(), 1);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
}

TEST_F(AdLoadQueueTest, TheGamesOnlineCheckParksAndResumesTheLayer) {
    Device::Http::SetResponder([](const Device::HttpRequest&) {
        Device::HttpResponse answer;
        answer.status = 200;
        return std::optional<Device::HttpResponse>(answer);
    });
    // The line is cut before the first check, so the monitor already reports offline when the
    // layer starts.
    Device::Http::SetLineCut(true);
    auto monitor = Stage::Node::Create("OnlineMonitor")->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://online.test/check";
    // Waits on both sides of CheckNow, so that the result read afterwards belongs to this check
    // and not to an earlier one still running.
    auto check = [&] {
        Device::Http::WaitIdle();  // the monitor's own check may be on its way
        monitor->CheckNow();
        Device::Http::WaitIdle();
    };
    check();
    service = MakeService(EAdMediator::AdMob);
    auto checker = MakeShared<GameAdNetworkChecker>();
    // Replaces the switched checker that MakeService installed. It has to happen before
    // InitAdsApi, so that the layer starts with the checker that follows the monitor.
    service->NetworkChecker = checker;
    controller->InitAdsApi(service, "", "");
    Step(10);
    EXPECT_EQ(main->InitializeCount(), 0);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 0);

    Device::Http::SetLineCut(false);
    check();
    Step(5);
    EXPECT_EQ(main->InitializeCount(), 1);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
    // The controller goes first because it uses the checker. TearDown disposes the controller once
    // more, so Dispose must tolerate a second call.
    controller->Dispose();
    checker->Dispose();
    // The responder is shared by the whole process and would otherwise answer requests of later
    // tests.
    Device::Http::SetResponder({});
}

TEST_F(AdLoadQueueTest, SecondaryNetworkOfflineParksTheQueueUntilOnline) {
    network->online = false;
    Start(EAdMediator::YandexMobile);
    Step(5);
    EXPECT_EQ(secondary->Network().LoadCount(AdFormat::Rewarded), 0);
    network->Set(true);
    // Three seconds are enough for two loads at 1 s each, with no restart in between.
    Step(3);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
}

TEST_F(AdLoadQueueTest, ALoadThatNeverAnswersDoesNotHoldUpTheOthers) {
    main->Network().ScriptLoad(AdFormat::Rewarded, AdLoadOutcome::Silent);
    Start(EAdMediator::AdMob);
    Step(10);
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Interstitial)) << "the queue waits a while for an answer";
    // The silent load began at about 1 s and is given up kStalledLoadSeconds later. Interstitial
    // and banner then need about 2 s more, which the 10 s already stepped cover, while the 31 s
    // wait of rewarded is still running.
    Step(Ads::kStalledLoadSeconds);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Banner));
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Rewarded));

    // The silent load ended as failed: the format comes back after its cooldown (30 s + 1 s).
    Step(32);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
}

TEST_F(AdLoadQueueTest, ARestartWhileAnAdWaitsKeepsItAndNeverQueuesItTwice) {
    KeepUnitIds(true, true, false);
    SetCooldown(30);
    main->Network().ScriptLoad(AdFormat::Rewarded, AdLoadOutcome::NoFill);
    Start(EAdMediator::AdMob);
    Step(3);  // rewarded failed; interstitial loaded; rewarded now waits its 31 s
    ASSERT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
    ASSERT_EQ(Queued(), std::vector<EAdType>{EAdType::Rewarded});

    // Every show ends with the ad queued again, which restarts the queue.
    auto shows = MakeShared<ShowRecord>();
    Device::StandInDialogs::Script(DialogSdk(EAdMediator::AdMob), "close");
    controller->ShowAd("Curtains_interstitial", EAdType::Interstitial, shows->OnShow(), shows->OnPaid());
    Step(0.5f);
    ASSERT_EQ(shows->FinalCount(), 1);
    // Counts entries instead of comparing the whole list, because the order after a restart is not
    // what matters here; a duplicate would make a count 2.
    auto queued = Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), EAdType::Rewarded), 1) << "the waiting ad is back, once";
    EXPECT_EQ(std::count(queued.begin(), queued.end(), EAdType::Interstitial), 1);

    // Long enough for a full 31 s wait of rewarded, even if the restart began it anew, plus the
    // interstitial's own load.
    Step(35);
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Rewarded));
    EXPECT_TRUE(controller->IsAdLoaded(EAdType::Interstitial));
}

TEST_F(AdLoadQueueTest, NetworkCallbacksComeOnItsThreadAndReachTheGameOnTheMainThread) {
    auto mainThread = std::this_thread::get_id();
    std::vector<bool> onMain;
    auto listener = MakeShared<ShowRecord>();
    // The record serves only as the owner of the subscription; its show callbacks are not used.
    AdsController::OnAdLoaded.Add(listener.Get(),
                                  [&](EAdType) { onMain.push_back(std::this_thread::get_id() == mainThread); });

    // The stand-in answers on a thread of its own, as a phone's network does.
    auto probe = secondary->CreateAd(AdFormat::Interstitial, "probe");
    std::atomic<bool> answeredOnNetworkThread = false;
    Device::NetworkAd::Listener watch;
    watch.onLoaded = [&] { answeredOnNetworkThread = secondary->Network().IsNetworkThread(); };
    probe->SetListener(watch);
    probe->Load();
    // The answer is written from another thread, so the flag means something only once the network
    // is idle.
    secondary->Network().WaitIdle();
    EXPECT_TRUE(answeredOnNetworkThread);

    Start(EAdMediator::YandexMobile);
    Step(3);
    // The probe was created on the SDK directly and is not among these two, which come from the
    // controller's own loads.
    ASSERT_EQ(onMain.size(), 2u);
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
