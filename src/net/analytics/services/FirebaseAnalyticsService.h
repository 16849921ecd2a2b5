#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "device/sdks/AnalyticsParameter.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

class AdsData;
class GameEventData;
class LevelData;

/// Crash reports and their analytics: ready once the service's dependency check has succeeded.
class FirebaseAnalyticsService : public AnalyticsService {
public:
    bool IsInitialized() const override { return _initialized; }
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override;

    /// Ready in this process (set with the instance's flag).
    static bool InitializeDirtyFlagStatic() { return _initializedStatic; }
    /// A custom key of the crash reports; nothing until the service is ready.
    static void SetUserMetadata(const std::string& key, const std::string& value);
    /// The user id of the crash reports; nothing until the service is ready.
    static void SetMetadata_UserId(const std::string& id);
    static void InitializeFcm() {}
    /// Forgets the process-wide flag (tests).
    static void ResetStatic() { _initializedStatic = false; }

    /// The crash-report key that tells whether the device was online.
    static constexpr std::string_view InternetAvailableKey = "isInternetAvailable";

private:
    void OnDependencies(std::int32_t status);
    /// Keeps the crash reports' online key in step with the online check.
    void OnInternetStatusChanged(bool online);

    bool _initialized = false;
    static inline bool _initializedStatic = false;
};

/// The default events of this back end: it has none, so every record is ignored.
class FirebaseDefaultHandler final : public IgnoringServiceHandler {};

/// Maps records to crash-report analytics events.
class FirebaseCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;
    /// Sends the parameters as texts under `customName` (the record's name when empty); nothing
    /// without parameters.
    static void LogEvent(const EventData& record, const Device::AnalyticsParameters& parameters,
                         std::string_view customName = {});
    /// "AD_PROMPT": a rewarded advert was offered.
    static void LogAdWatchingEvent(const AdsData& record);
    /// "AD_REWARD_IMPRESSION": a rewarded advert was shown.
    static void LogAdImpressionEvent(const AdsData& record);
    static Device::AnalyticsParameters LogSpendRewardItemEvent(const LevelData& record);
};

}  // namespace Quorlin::Game
