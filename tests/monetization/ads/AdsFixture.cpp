#include "monetization/ads/AdsFixture.h"

#include <cmath>

#include "device/DataFolder.h"
#include "device/desktop/StandInDialogs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/networks/GameAdCoroutineHandler.h"
#include "monetization/ads/networks/GameAdDataFactory.h"
#include "monetization/ads/networks/GameAdFactory.h"
#include "monetization/ads/networks/GameAdLogHandler.h"
#include "monetization/ads/networks/GameAdMediatorFactory.h"

namespace Quorlin::Game::Testing {

void AdsTest::SetUp() {
    SessionTest::SetUp();
    Device::DataFolder::Set(folder.Path());
    Device::StandInDialogs::Reset();
    AdsController::ResetProcessState();
    main = MakeShared<Device::DesktopAdNetworkMainSdk>();
    secondary = MakeShared<Device::DesktopAdNetworkSecondarySdk>();
    mainInUse.emplace(main);
    secondaryInUse.emplace(secondary);
    network = MakeShared<SwitchedNetwork>();
    controller = MakeShared<AdsController>();
    AdsEventExecutor::Initialize();
}

void AdsTest::TearDown() {
    // The message is evaluated only when the check fails, so front is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    controller->Dispose();
    AdsController::ResetProcessState();
    // Network threads may still be queuing answers after the controller is gone. Waiting for them
    // first is what makes the RunQueued below catch everything.
    main->Network().WaitIdle();
    secondary->Network().WaitIdle();
    AdsEventExecutor::RunQueued();  // nothing left over for the next test
    Device::StandInDialogs::Reset();
    secondaryInUse.reset();
    mainInUse.reset();
    SessionTest::TearDown();
}

Shared<AdService> AdsTest::MakeService(EAdMediator mediator) {
    auto data = MakeShared<AdGameData>();
    data->AdUnitIdData = GameAdDataFactory::GetUnitIdData(mediator);
    data->AdTestDevicesData = GameAdDataFactory::GetTestDevicesData(mediator);
    data->AdCooldownData = GameAdDataFactory::GetCooldownData(mediator);
    // Game data is shared by the process, so the service made last decides which data is in force,
    // even if an earlier service is then used.
    AdsController::SetGameData(data);
    auto made = MakeShared<AdService>(mediator, MakeShared<GameAdMediatorFactory>(), MakeShared<GameAdFactory>());
    made->SetHandlers(MakeShared<GameAdCoroutineHandler>(), network, MakeShared<GameAdLogHandler>());
    return made;
}

void AdsTest::Start(EAdMediator mediator) {
    service = MakeService(mediator);
    controller->InitAdsApi(service, "sdk-key", "user-1");
}

// Rounds to whole frames rather than truncating: a quotient of 9.9999 from float division gives 10
// frames, not 9. Less than half a frame runs nothing.
void AdsTest::Step(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // Dialog answers go out first, then both networks finish, and only then does the frame
        // run, so an answer is ready for the main thread in that same frame.
        Device::StandInDialogs::Pump();
        main->Network().WaitIdle();
        secondary->Network().WaitIdle();
        Frames(1, kFrame);
    }
}

const char* AdsTest::DialogSdk(EAdMediator mediator) {
    // Every network other than the secondary one is given the main SDK's dialogs.
    return mediator == EAdMediator::YandexMobile ? Device::DesktopAdNetworkSecondarySdk::DialogSdk
                                                 : Device::DesktopAdNetworkMainSdk::DialogSdk;
}

// False clears the id on both networks, while true only leaves it as it is and cannot bring back
// one cleared earlier.
void AdsTest::KeepUnitIds(bool rewarded, bool interstitial, bool banner) {
    auto control = ControlLibrary::Instance()->Client();
    for (auto* units : {&control->admob.adUnitIdRewarded, &control->yandexmobile.adUnitIdRewarded})
        if (!rewarded) units->clear();
    for (auto* units : {&control->admob.adUnitIdInterstitial, &control->yandexmobile.adUnitIdInterstitial})
        if (!interstitial) units->clear();
    for (auto* units : {&control->admob.adUnitIdBanner, &control->yandexmobile.adUnitIdBanner})
        if (!banner) units->clear();
}

void AdsTest::SetCooldown(int seconds) { ControlLibrary::Instance()->Client()->ads.loadAdFailedCooldown = seconds; }

}  // namespace Quorlin::Game::Testing
