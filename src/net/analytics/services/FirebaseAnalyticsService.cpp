/*
 * Brings up crash reporting and its analytics, then turns game records into events for it.
 * Initialize starts an asynchronous dependency check whose answer is queued to the main thread,
 * where OnDependencies switches collection on and sets the ready flags. The handler and the
 * metadata setters are static or separate from the service object, so they test the process-wide
 * flag and do nothing before that point. After that, the online key of the crash reports is
 * updated on each connection change.
 */
#include "net/analytics/services/FirebaseAnalyticsService.h"

#include <fmt/format.h>

#include "base/Callback.h"
#include "device/sdks/CrashReportSdk.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/services/ServiceMappings.h"

namespace Quorlin::Game {

namespace {
using Status = Device::CrashReportSdk::DependencyStatus;
/// The special-event level whose completion this back end hears under a name of its own.
constexpr std::uint32_t SpecialEventLevelId = 6;

/// This back end hears the completion of the special-event level under a name of its own.
std::string CustomName(const EventData& record) {
    // Empty text means "use the record's own name". A completed level 6 gives that name followed
    // by "_id6"; level 7, or another event on level 6, gives empty text.
    const auto* level = dynamic_cast<const LevelData*>(&record);
    if (!level || record.Name() != GameEventName::CompleteLevel || level->level_id != SpecialEventLevelId) return {};
    return fmt::format("{}_id{}", record.Name(), level->level_id);
}
}  // namespace

std::int32_t FirebaseAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Firebase); }

std::unique_ptr<IServiceLogger> FirebaseAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<FirebaseDefaultHandler, FirebaseCustomHandler>(*this);
}

void FirebaseAnalyticsService::Initialize() {
    // The check answers on another thread; its result is handled on the main thread.
    Core::Callback<void(std::int32_t)> onMainThread(this, &FirebaseAnalyticsService::OnDependencies);
    Device::CrashReportSdk::Current()->CheckAndFixDependenciesAsync([onMainThread](Status status) {
        // The status is captured by value, since the checking call may be over by the time the
        // queued task runs. It travels as an integer because OnDependencies takes one and casts it
        // back.
        Core::Juggler::EnqueueInMainThread(Core::Callback<void()>::Unowned(
            [onMainThread, status] { onMainThread(static_cast<std::int32_t>(status)); }));
    });
}

void FirebaseAnalyticsService::OnDependencies(std::int32_t status) {
    auto dependencies = static_cast<Status>(status);
    if (dependencies != Status::Available) {
        Core::Debug::LogError("Could not resolve all Firebase dependencies : " +
                              Device::DependencyStatusName(dependencies));
        // Both ready flags stay false here, so later events, keys and user ids are dropped; this
        // path does not repeat the check.
        return;
    }
    auto sdk = Device::CrashReportSdk::Current();
    sdk->SetAnalyticsCollectionEnabled(true);
    sdk->SetCrashCollectionEnabled(true);
    if (Core::Debug::isDebugBuild()) sdk->SetVerboseLogging(true);
    _initialized = true;
    // Must be set before the first online status is written below: SetUserMetadata ignores its key
    // while this flag is false.
    _initializedStatic = true;
    // A crash report tells whether the device was online; the key follows the online check.
    OnInternetStatusChanged(Core::InternetChecker::IsConnectionAvailable());
    // The current status was written just above, so this subscription only has to carry later
    // changes. Without a monitor the key keeps that first value.
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Add(this, &FirebaseAnalyticsService::OnInternetStatusChanged);
}

void FirebaseAnalyticsService::OnInternetStatusChanged(bool online) {
    SetUserMetadata(std::string(InternetAvailableKey), online ? "true" : "false");
}

void FirebaseAnalyticsService::SetUserMetadata(const std::string& key, const std::string& value) {
    if (_initializedStatic) Device::CrashReportSdk::Current()->SetCustomKey(key, value);
}

void FirebaseAnalyticsService::SetMetadata_UserId(const std::string& id) {
    if (_initializedStatic) Device::CrashReportSdk::Current()->SetUserId(id);
}

void FirebaseCustomHandler::LogEvent(const EventData& record, const Device::AnalyticsParameters& parameters,
                                     std::string_view customName) {
    // An event without parameters is not sent, even when it has a custom name.
    if (parameters.empty()) return;
    std::string name = customName.empty() ? record.Name() : std::string(customName);
    Device::CrashReportSdk::Current()->LogEvent(name, AnalyticsSupport::AsTexts(parameters));
}

void FirebaseCustomHandler::Handle(const EventData& record) {
    if (!FirebaseAnalyticsService::InitializeDirtyFlagStatic()) return;
    // A record with common parameters ends here, so the advert checks below see only what that
    // mapping left out. The text from CustomName lives until the call returns, which is long
    // enough for LogEvent to copy it from the view.
    if (auto parameters = ServiceMappings::Common(record, {.levelName = true}))
        return LogEvent(record, *parameters, CustomName(record));
    const auto& name = record.Name();
    const auto* ads = dynamic_cast<const AdsData*>(&record);
    // Only advert records have a mapping of their own past this point; others are ignored.
    if (!ads) return;
    if (name == GameEventName::AdWatching) LogAdWatchingEvent(*ads);
    if (name == GameEventName::AdImpression) LogAdImpressionEvent(*ads);
}

// Shares its parameter map with LogAdImpressionEvent; the two events differ only in the record's
// name.
void FirebaseCustomHandler::LogAdWatchingEvent(const AdsData& record) {
    LogEvent(record, ServiceMappings::AdReward(record));
}

void FirebaseCustomHandler::LogAdImpressionEvent(const AdsData& record) {
    LogEvent(record, ServiceMappings::AdReward(record));
}

/// The boost-spending map of this back end; no event name reaches it.
Device::AnalyticsParameters FirebaseCustomHandler::LogSpendRewardItemEvent(const LevelData& record) {
    auto parameters = record.GetSharedData();
    AnalyticsSupport::Add(parameters, "place", record.place);
    AnalyticsSupport::Add(parameters, "boost_id", record.boost_id);
    AnalyticsSupport::Add(parameters, "hard_spend", record.hard_spend);
    return parameters;
}

}  // namespace Quorlin::Game
