#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/desktop/DesktopAdNetworks.h"
#include "device/sdks/AdNetworkMainSdk.h"
#include "device/sdks/AdNetworkSecondarySdk.h"
#include "monetization/ads/AdService.h"
#include "monetization/ads/AdsController.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// An online switch for the ads layer that a test flips.
class SwitchedNetwork : public Core::Object, public IAdNetworkChecker {
public:
    bool IsConnectionAvailable() const override { return online; }
    Core::Event<bool>& OnOnlineStatusChange() override { return changed; }
    void Set(bool value) {
        online = value;
        changed.Raise(value);
    }

    bool online = true;
    Core::Event<bool> changed;
};

/// What one show told its caller, and on which thread.
class ShowRecord : public Core::Object {
public:
    AdsController::ShowAdCallback OnShow() {
        return AdsController::ShowAdCallback(this, [this](ShowAdResult result) {
            statuses.push_back(result.Status);
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
    }
    AdsController::PaidAdCallback OnPaid() {
        return AdsController::PaidAdCallback(this, [this](const PaidAdResult& paid) { this->paid.push_back(paid); });
    }
    int FinalCount() const {
        return static_cast<int>(std::count_if(statuses.begin(), statuses.end(), [](EAdStatus status) {
            return ShowAdResult{EAdType::None, status}.IsFinal();
        }));
    }

    std::vector<EAdStatus> statuses;
    std::vector<PaidAdResult> paid;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

/// The sample content library, both advert stand-ins in place, an ads controller and a stepped
/// clock: Step runs frames of 0.1 s, letting the stand-ins' threads answer before each.
class AdsTest : public SessionTest {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override;
    void TearDown() override;

    /// A service of the game's factories and handlers for the mediator, with the network data of
    /// that mediator set, as the ad policy does at its start.
    Shared<AdService> MakeService(EAdMediator mediator);
    /// Makes the service and starts the ads layer on it.
    void Start(EAdMediator mediator);
    /// Frames of game time, the stand-ins answering and their dialogs being answered in between.
    void Step(float seconds);
    /// Lets the answers on their way arrive (a few frames).
    void Settle() { Step(3 * kFrame); }
    Device::DesktopAdNetwork& Network(EAdMediator mediator) {
        return mediator == EAdMediator::YandexMobile ? secondary->Network() : main->Network();
    }
    static const char* DialogSdk(EAdMediator mediator);
    /// Leaves only the given unit ids in the control record's ads of both networks.
    void KeepUnitIds(bool rewarded, bool interstitial, bool banner);
    void SetCooldown(int seconds);

    Shared<Device::DesktopAdNetworkMainSdk> main;
    Shared<Device::DesktopAdNetworkSecondarySdk> secondary;
    std::optional<Device::AdNetworkMainSdk::Override> mainInUse;
    std::optional<Device::AdNetworkSecondarySdk::Override> secondaryInUse;
    Shared<SwitchedNetwork> network;
    Shared<AdsController> controller;
    Shared<AdService> service;
};

}  // namespace Quorlin::Game::Testing
