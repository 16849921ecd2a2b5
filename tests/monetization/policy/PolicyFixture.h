#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/desktop/DesktopAdNetworks.h"
#include "device/desktop/DesktopConsentSdk.h"
#include "device/sdks/AdNetworkMainSdk.h"
#include "device/sdks/AdNetworkSecondarySdk.h"
#include "device/sdks/ConsentSdk.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/AdPolicyPorts.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "support/LocalServer.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// Stands in for the shell's no-ads window: remembers each opening and closes it on demand.
class RecordedNoAdsWindow : public INoAdsWindowPort {
public:
    void OpenNoAdsWindow(EAdsPlace place, const std::optional<std::string>& logPlaceOverride,
                         Core::Callback<void()> onClosed) override {
        opened.push_back(place);
        overrides.push_back(logPlaceOverride);
        _onClosed = std::move(onClosed);
    }
    void Close() { std::exchange(_onClosed, {})(); }

    std::vector<EAdsPlace> opened;
    std::vector<std::optional<std::string>> overrides;

private:
    Core::Callback<void()> _onClosed;
};

/// What one show told its caller.
class ShowLog : public Core::Object {
public:
    GameAdsController::ShowAdCallback Callback() {
        return GameAdsController::ShowAdCallback(this,
                                                 [this](ShowAdResult result) { statuses.push_back(result.Status); });
    }
    std::vector<EAdStatus> statuses;
};

/// The real player over the sample library, the local server for the online check, the desktop
/// advert networks and consent service, and a wall clock the test moves. The time zone is UTC.
class PolicyTest : public SessionTest {
protected:
    static constexpr float kFrame = 0.1f;
    /// 2026-03-10 12:00:00 UTC.
    static constexpr std::int64_t kNoon = 1773144000;

    void SetUp() override;
    void TearDown() override;

    /// A start of the game with the player at the level order (adverts need 3 in the sample).
    Ref<Player> StartAt(std::uint32_t levelOrder);
    /// Quit and start again, as a new process would (the advert layer starts anew).
    void Restart();
    Ref<GameAdsController> Ads() { return player->Ads(); }
    /// Frames of game time, each moving the wall clock too; the networks' answers and the
    /// dialogs' answers arrive in between.
    void Step(float seconds);
    /// Moves the wall clock (and so the game clock) without a frame.
    void Advance(std::int64_t seconds) { nowMs += seconds * 1000; }
    std::int64_t Now() const { return nowMs / 1000; }
    void SetNow(std::int64_t seconds) { nowMs = seconds * 1000; }
    /// Steps until the place's advert may be shown; false after `seconds`.
    bool WaitUntilShowable(EAdsPlace place, float seconds = 10);
    /// Steps until the place's advert is loaded; false after `seconds`.
    bool WaitUntilLoaded(EAdsPlace place, float seconds = 10);
    const char* DialogSdk() const;

    std::unique_ptr<Quorlin::Testing::LocalGameServer> server;
    Ref<Stage::Node> onlineNode;
    std::int64_t nowMs = kNoon * 1000;
    Shared<Device::DesktopAdNetworkMainSdk> main;
    Shared<Device::DesktopAdNetworkSecondarySdk> secondary;
    Shared<Device::DesktopConsentSdk> consent;
    std::optional<Device::AdNetworkMainSdk::Override> mainInUse;
    std::optional<Device::AdNetworkSecondarySdk::Override> secondaryInUse;
    std::optional<Device::ConsentSdk::Override> consentInUse;
    Shared<RecordedNoAdsWindow> noAdsWindow;

private:
    std::optional<std::string> _zone;
};

}  // namespace Quorlin::Game::Testing
