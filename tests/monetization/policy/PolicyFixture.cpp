/*
 * Builds the world in which the advert policy tests run and takes it down again: desktop advert
 * networks and consent service, a local https server for the online check, and a wall clock read
 * from nowMs. SetUp installs these in process-wide slots, so TearDown has to empty the slots again
 * before the next test. In between, StartAt and Restart drive the player's session, and Step moves
 * clock and frames together, which the two waiting helpers rely on.
 */
#include "monetization/policy/PolicyFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "device/DataFolder.h"
#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/LibraryPorts.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/ResponseTargeting.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "net/analytics/AnalyticsPorts.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "support/ServerLink.h"

namespace Quorlin::Game::Testing {

namespace {

/// The library's targeting asks the player, as the app wires it.
class PlayerTargetingPorts : public DefaultLibraryPorts {
public:
    bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const override {
        auto player = Player::Instance();
        return player ? player->CheckTargeting(targeting) : targeting.empty();
    }
};

// Null means that TZ was not set at all, which differs from an empty value, so the variable is
// then removed.
void SetZone(const char* zone) {
    if (zone)
        ::setenv("TZ", zone, 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
}  // namespace

void PolicyTest::SetUp() {
    // Copies the zone before it is overwritten, as the pointer from getenv may not outlive setenv;
    // with TZ unset, _zone stays empty and TearDown removes the variable.
    if (const char* zone = std::getenv("TZ")) _zone = zone;
    SetZone("UTC");
    // The clock reads nowMs through this, so TearDown must take it out before the fixture is
    // destroyed.
    Stage::Time::SetWallClock([this] { return nowMs; });
    SessionTest::SetUp();
    Device::DataFolder::Set(folder.Path());
    LibraryPorts::Set(MakeShared<PlayerTargetingPorts>());
    Device::StandInDialogs::Reset();
    AdsController::ResetProcessState();
    main = MakeShared<Device::DesktopAdNetworkMainSdk>();
    secondary = MakeShared<Device::DesktopAdNetworkSecondarySdk>();
    consent = MakeShared<Device::DesktopConsentSdk>();
    mainInUse.emplace(main);
    secondaryInUse.emplace(secondary);
    consentInUse.emplace(consent);
    noAdsWindow = MakeShared<RecordedNoAdsWindow>();
    AdPolicyPorts::NoAdsWindow = noAdsWindow;

    server = std::make_unique<Quorlin::Testing::LocalGameServer>();
    Device::Http::SetExtraCaFile(server->CaFile());
    onlineNode = Quorlin::Testing::WatchOnline("https://" + server->Host() + "/online");
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
}

void PolicyTest::TearDown() {
    // An error still in the list fails the test, so a test that provokes one on purpose clears the
    // list before it ends.
    for (const auto& error : errors) ADD_FAILURE() << "logged error: " << error;
    if (player) player->Dispose();
    player.Reset();
    // Late answers are let in and the queued events run before the advert state is reset, so they
    // cannot land after the reset.
    main->Network().WaitIdle();
    secondary->Network().WaitIdle();
    AdsEventExecutor::RunQueued();
    AdsController::ResetProcessState();
    AnalyticsPorts::CurrentMediator = EAdMediator::Unknown;
    AdPolicyPorts::Reset();
    Device::StandInDialogs::Reset();
    consentInUse.reset();
    secondaryInUse.reset();
    mainInUse.reset();
    Device::Http::AbortAll();
    Device::Http::SetExtraCaFile({});
    server.reset();
    SessionTest::TearDown();
    LibraryPorts::Reset();
    Device::DataFolder::Set({});
    Stage::Time::SetWallClock({});
    SetZone(_zone ? _zone->c_str() : nullptr);
}

Ref<Player> PolicyTest::StartAt(std::uint32_t levelOrder) {
    Start();
    // Written between Start and Finalize, so that Finalize already sees the wanted level.
    player->GetData()->levels->currentLevelOrder = levelOrder;
    Finalize();
    return player;
}

void PolicyTest::Restart() {
    const auto level = player->GetData()->levels->currentLevelOrder;
    Quit();
    main->Network().WaitIdle();
    AdsEventExecutor::RunQueued();
    AdsController::ResetProcessState();
    Start();
    EXPECT_EQ(player->GetData()->levels->currentLevelOrder, level);
    Finalize();
}

void PolicyTest::Step(float seconds) {
    // Rounding keeps a float quotient just under a whole number from losing a frame: one second
    // gives 10 frames of 100 ms, while less than half a frame gives none.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        Device::StandInDialogs::Pump();
        main->Network().WaitIdle();
        secondary->Network().WaitIdle();
        nowMs += static_cast<std::int64_t>(kFrame * 1000);
        Frames(1, kFrame);
    }
}

bool PolicyTest::WaitUntilShowable(EAdsPlace place, float seconds) {
    for (float waited = 0; waited < seconds; waited += kFrame) {
        if (Ads()->CanShowAdsNow(place)) return true;
        Step(kFrame);
    }
    return Ads()->CanShowAdsNow(place);
}

bool PolicyTest::WaitUntilLoaded(EAdsPlace place, float seconds) {
    for (float waited = 0; waited < seconds && !Ads()->IsAdLoaded(place); waited += kFrame) Step(kFrame);
    return Ads()->IsAdLoaded(place);
}

const char* PolicyTest::DialogSdk() const {
    return GameAdsController::CurrentMediator() == EAdMediator::YandexMobile
               ? Device::DesktopAdNetworkSecondarySdk::DialogSdk
               : Device::DesktopAdNetworkMainSdk::DialogSdk;
}

}  // namespace Quorlin::Game::Testing
