/*
 * Starts the attribution SDK and passes selected game records on to it as events. Start-up needs
 * the player's mobile id; while that is empty, the service subscribes to its change and tries
 * again from the callback. Once running, AppsFlyerCustomHandler::Handle sorts each record by class
 * and name, and the Log methods build the parameters. Everything they report leaves through Send,
 * which turns the parameters into text.
 */
#include "net/analytics/services/AppsFlyerAnalyticsService.h"

#include <fmt/format.h>

#include "device/sdks/AttributionSdk.h"
#include "framework/Debug.h"
#include "framework/config/GameConfig.h"
#include "library/core/ControlClient.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/services/AppsFlyerListener.h"
#include "net/analytics/services/ServiceMappings.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {

namespace {
/// The level whose completion counts as activation when the control record names none.
constexpr std::uint32_t DefaultActivationLevel = 1;

// Gives an empty reference while there is no player, so callers must test the result.
Ref<SettingsController> PlayerSettings() {
    auto player = Player::Instance();
    return player ? player->Settings() : Ref<SettingsController>();
}
}  // namespace

AppsFlyerAnalyticsService::AppsFlyerAnalyticsService(std::string devKey, std::string appId)
    : _devKey(std::move(devKey)), _appId(std::move(appId)) {}

Core::Shared<AppsFlyerAnalyticsService> AppsFlyerAnalyticsService::FromSettings() {
    const auto& settings = Core::GameConfig::Instance();
    return Core::MakeShared<AppsFlyerAnalyticsService>(settings.GetString(DevKeySetting),
                                                       settings.GetString(AppIdSetting));
}

std::int32_t AppsFlyerAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::AppsFlyer); }

std::unique_ptr<IServiceLogger> AppsFlyerAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<AppsFlyerDefaultHandler, AppsFlyerCustomHandler>(*this);
}

void AppsFlyerAnalyticsService::Initialize() {
    QZ_LOG("Initialize AppsFlyerAnalyticsService");
    auto settings = PlayerSettings();
    // No settings and an empty id are treated alike: in both cases the SDK is not started.
    std::string mobileId = settings ? settings->MobileId() : std::string();
    if (mobileId.empty()) {
        QZ_LOG("Can't initialize AppsFlyer playerId is empty!");
        // Subscribes at most once, however often Initialize is called without an id. With no
        // settings there is nothing to subscribe to, and only another Initialize call gets
        // further.
        if (!_initialized && settings && !_waitingForMobileId) {
            settings->OnMobileIdChanged.Add(this, &AppsFlyerAnalyticsService::OnChanged_MobileId);
            _waitingForMobileId = true;
        }
        return;
    }
    // The listener object comes first because InitSdk is given its name.
    EnsureListener();
    auto sdk = Device::AttributionSdk::Current();
    sdk->SetIsDebug(Core::Debug::isDebugBuild());
    sdk->InitSdk(_devKey, _appId, std::string(ListenerObjectName));
    // Set before StartSdk, so the SDK already has the customer id when it starts.
    sdk->SetCustomerUserId(mobileId);
    QZ_LOG("AppsFlyer CustomerUserID = " + mobileId);
    QZ_LOG("AppsFlyer unique install ID = " + sdk->GetInstallId());
    sdk->StartSdk();
    _initialized = true;
}

// Ignores the new value passed in; Initialize reads the id from the settings again.
void AppsFlyerAnalyticsService::OnChanged_MobileId(const std::string&) {
    if (!_initialized) Initialize();
    // If the id is still empty, the subscription stays for the next change. It is also dropped
    // here when a direct Initialize call succeeded in the meantime.
    if (_initialized && _waitingForMobileId) {
        if (auto settings = PlayerSettings())
            settings->OnMobileIdChanged.Remove(this, &AppsFlyerAnalyticsService::OnChanged_MobileId);
        _waitingForMobileId = false;
    }
}

// Looks for the listener by its component, not by name, and skips roots already marked as gone. A
// second call therefore adds nothing while a live listener exists.
void AppsFlyerAnalyticsService::EnsureListener() {
    auto& scene = Stage::World::Instance().MainScene();
    for (const auto& root : scene.Roots())
        if (!root->IsGone() && root->GetComponent<AppsFlyerListener>()) return;
    QZ_LOG("Create AppsFlyerListener");
    // A root of the main scene: additive scenes come and go, the main scene stays.
    auto node = Stage::Node::Create(std::string(ListenerObjectName));
    // The node carries the same name that Initialize gives to InitSdk; the two must stay equal.
    node->AddComponent<AppsFlyerListener>();
}

namespace {
void Send(const std::string& name, const Device::AnalyticsParameters& parameters) {
    Device::AttributionSdk::Current()->SendEvent(name, AnalyticsSupport::AsTextMap(parameters));
}

// Falls back to level 1 when there is no control record or its value is 0 or negative. The check
// comes before the cast, since -1 would otherwise become a huge unsigned number.
std::uint32_t ActivationLevel() {
    const auto* control = AnalyticsSupport::Control();
    return control && control->afActivationLevelEvent > 0 ? static_cast<std::uint32_t>(control->afActivationLevelEvent)
                                                          : DefaultActivationLevel;
}

// Works on its own copy of the shared data. Buying sends count and hard spend, spending sends only
// hard spend, and a boost for an ad sends neither.
void LogBoost(const LevelData& record, bool withCount, bool withHard) {
    auto parameters = record.GetSharedData();
    AnalyticsSupport::Add(parameters, "boost_id", record.boost_id);
    if (withCount) AnalyticsSupport::Add(parameters, "spend_count", record.spend_count);
    if (withHard) AnalyticsSupport::Add(parameters, "hard_spend", record.hard_spend);
    AnalyticsSupport::Add(parameters, "place", record.place);
    Send(record.Name(), parameters);
}
}  // namespace

// The completion event goes out for every completed level; the activation event may follow as a
// second one.
void AppsFlyerCustomHandler::LogCompleteLevel(const LevelData& record) {
    Send(record.Name(), record.GetSharedData());
    LogActivationLevel(record);
}

void AppsFlyerCustomHandler::LogActivationLevel(const LevelData& record) {
    // Compares level_id, not level. With 20 configured, finishing level_id 20 sends
    // "ACTIVATION_LEVEL_id20", and other levels send nothing here.
    if (record.level_id == ActivationLevel())
        Send(fmt::format("ACTIVATION_LEVEL_id{}", record.level_id), record.GetSharedData());
}

void AppsFlyerCustomHandler::LogFailedLevel(const LevelData& record) { Send(record.Name(), record.GetSharedData()); }
void AppsFlyerCustomHandler::LogBoostBuy(const LevelData& record) { LogBoost(record, true, true); }
void AppsFlyerCustomHandler::LogBoostSpend(const LevelData& record) { LogBoost(record, false, true); }
void AppsFlyerCustomHandler::LogBoostForAdvSpend(const LevelData& record) { LogBoost(record, false, false); }

void AppsFlyerCustomHandler::LogNotification(const NotificationData& record) {
    auto parameters = record.GetSharedData();
    AnalyticsSupport::Add(parameters, "id", record.id);
    Send(record.Name(), parameters);
}

void AppsFlyerCustomHandler::LogAdWatched(const AdsData& record) {
    // Any status other than exactly "watched" sends nothing.
    if (record.status == "watched") Send(std::string(GameEventName::MonetizationReward), {{"value", std::string("1")}});
}

void AppsFlyerCustomHandler::LogPaidEvent(const AdsData& record) {
    // The ad unit comes from the control record, not from the ad record, so without a control
    // record no paid event is sent.
    const auto* control = AnalyticsSupport::Control();
    std::string adUnit = control ? control->admob.adUnitIdRewarded : std::string();
    // Currency, precision and ad unit are all required. The network is not checked and may go out
    // empty.
    if (record.ad_currency.empty() || record.ad_precision.empty() || adUnit.empty()) return;
    Device::AnalyticsParameters revenue;
    // The revenue always goes out with a decimal point, whatever the device's number format.
    AnalyticsSupport::Add(revenue, "af_revenue", record.ad_micro_value);
    AnalyticsSupport::Add(revenue, "af_currency", record.ad_currency);
    AnalyticsSupport::Add(revenue, "precision", record.ad_precision);
    AnalyticsSupport::Add(revenue, "adunitid", adUnit);
    AnalyticsSupport::Add(revenue, "network", record.ad_network);
    Send(std::string(GameEventName::PaidEventRevenue), revenue);
}

// Picks the Log method by record class first and event name second.
void AppsFlyerCustomHandler::Handle(const EventData& record) {
    namespace Name = GameEventName;
    const auto& name = record.Name();
    if (const auto* level = dynamic_cast<const LevelData*>(&record)) {
        if (name == Name::CompleteLevel) return LogCompleteLevel(*level);
        if (name == Name::FailedLevel) return LogFailedLevel(*level);
        if (name == Name::BoostBuyLevel) return LogBoostBuy(*level);
        if (name == Name::BoostSpendLevel) return LogBoostSpend(*level);
        if (name == Name::BoostForAdvSpendLevel) return LogBoostForAdvSpend(*level);
        // Ends here for level events without a method above, so they do not reach the checks
        // below.
        return;
    }
    // A record with a notification name but another class is dropped without an event.
    if (ServiceMappings::IsNotificationEvent(name)) {
        if (const auto* notification = dynamic_cast<const NotificationData*>(&record)) LogNotification(*notification);
        return;
    }
    if (name == Name::Ads)
        if (const auto* ads = dynamic_cast<const AdsData*>(&record)) {
            // Both calls are made for each ad record and test it independently, so one record can
            // send two events, one or none.
            LogAdWatched(*ads);
            LogPaidEvent(*ads);
        }
}

}  // namespace Quorlin::Game
