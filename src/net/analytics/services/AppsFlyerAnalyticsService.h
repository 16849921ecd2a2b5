#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Juggler.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

class AdsData;
class LevelData;
class NotificationData;

/// Install attribution: starts once the player's mobile id is known.
class AppsFlyerAnalyticsService : public AnalyticsService, public Core::IUpdateHandler {
public:
    static constexpr std::string_view OrganicInstall = "organic";
    static constexpr std::string_view NonOrganicInstall = "paid";
    static constexpr std::string_view ListenerObjectName = "AppsFlyerListener";

    /// The settings that hold the service's developer key and the app's store id.
    static constexpr std::string_view DevKeySetting = "attributionDevKey";
    static constexpr std::string_view AppIdSetting = "attributionAppId";

    AppsFlyerAnalyticsService(std::string devKey, std::string appId);
    /// The service with the key and id of the game's settings.
    static Core::Shared<AppsFlyerAnalyticsService> FromSettings();

    bool IsInitialized() const override { return _initialized; }
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override;
    void Update() override {}

    /// The settings' mobile id changed.
    void OnChanged_MobileId(const std::string& mobileId);

private:
    void EnsureListener();

    std::string _devKey;
    std::string _appId;
    bool _initialized = false;
    bool _waitingForMobileId = false;
};

/// The default events of this back end: it has none, so every record is ignored.
class AppsFlyerDefaultHandler final : public IgnoringServiceHandler {};

/// Maps records to attribution events; numbers go out as decimal texts.
class AppsFlyerCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;

    /// The record's name, then the activation event when the level is the activation level.
    static void LogCompleteLevel(const LevelData& record);
    /// "ACTIVATION_LEVEL_id<level>" when `level_id` is the control record's activation level.
    static void LogActivationLevel(const LevelData& record);
    static void LogFailedLevel(const LevelData& record);
    static void LogBoostBuy(const LevelData& record);
    static void LogBoostSpend(const LevelData& record);
    static void LogBoostForAdvSpend(const LevelData& record);
    static void LogNotification(const NotificationData& record);
    /// One rewarded impression for a watched advert.
    static void LogAdWatched(const AdsData& record);
    /// The advert's revenue; skipped without currency, precision or the rewarded ad unit.
    static void LogPaidEvent(const AdsData& record);
};

}  // namespace Quorlin::Game
