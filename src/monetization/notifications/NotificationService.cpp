#include "monetization/notifications/NotificationService.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "framework/Debug.h"
#include "framework/platform/notifications/AndroidNotification.h"
#include "framework/platform/notifications/AndroidNotificationCenter.h"
#include "framework/platform/notifications/AndroidNotificationChannel.h"
#include "framework/storage/ReadResult.h"
#include "framework/util/QZExtension.h"
#include "framework/util/TimeUtil.h"
#include "library/records/prompts/NotificationLibrary.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/NotificationData.h"
#include "player/GameStorage.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {
namespace {

constexpr const char* LogFormat = "Try to schedule notification id {0}, show time = {1}";
constexpr const char* ShowTimeFormat = "{2}/{1}/{0} {3}:{4}:{5}";
constexpr const char* ReceivedPrefix = "[NotificationService]: Recieved notification - ";
constexpr std::string_view SendKind = "send";
constexpr std::string_view ClickKind = "click";
/// The game's notification tint: 58, 169, 195 with an alpha of 1 of 255.
constexpr float ColorByte = 1.0f / 255.0f;
const Core::Color NotificationColor{58 * ColorByte, 169 * ColorByte, 195 * ColorByte, 1 * ColorByte};

Shared<NotificationService>& NotificationServiceSlot() {
    static Shared<NotificationService> instance;
    return instance;
}

/// The whole text as a 32-bit number, or none.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

Core::NotificationText Text(const std::string& text) { return text; }

Core::AndroidNotification ToPlatform(const GameNotification& notification) {
    Core::AndroidNotification record;
    record.Id = notification.Id;
    record.ChannelId = Text(notification.ChannelId);
    record.Title = Text(notification.Title);
    record.TextContent = Text(notification.TextContent);
    record.SmallIcon = Text(notification.SmallIcon);
    record.LargeIcon = Text(notification.LargeIcon);
    record.TimeToWait = notification.TimeToWait;
    record.ShowInterval = notification.ShowInterval;
    record.EnableLog = notification.EnableLog;
    record.NoClearFlag = notification.ClearFlag;
    record.Color = notification.Color;
    record.UseCustomSmallView = notification.UseCustomSmallView;
    record.UseTextWithCustomSmallView = notification.UseTextWithCustomSmallView;
    record.UseLargeIconWithCustomSmallView = notification.UseLargeIconWithCustomSmallView;
    record.SmallView = Text(notification.SmallView);
    record.SmallViewBackground = Text(notification.SmallViewBackground);
    record.SmallViewBackgroundElement = Text(notification.SmallViewBackgroundElement);
    record.SmallViewIconElement = Text(notification.SmallViewIconElement);
    record.SmallViewTitleElement = Text(notification.SmallViewTitleElement);
    record.SmallViewDescriptionElement = Text(notification.SmallViewDescriptionElement);
    return record;
}

/// The local time of now plus the wait, as the schedule log shows it.
std::string ShowTime(std::int32_t timeToWait) {
    using Core::Utils::TimeUtil;
    const std::int64_t utc = std::int64_t{TimeUtil::GetTimestamp()} + timeToWait;
    return TimeUtil::GetDateTimeFormat(utc + TimeUtil::UtcOffsetSeconds(utc), false, ShowTimeFormat,
                                       Core::Utils::DateTimeKind::Utc);
}

}  // namespace

Shared<NotificationService> NotificationService::Create() {
    if (NotificationServiceSlot()) throw std::logic_error("there must be only one NotificationService!");
    NotificationServiceSlot() =
        Shared<NotificationService>(std::shared_ptr<NotificationService>(new NotificationService()));
    return NotificationServiceSlot();
}

Ref<NotificationService> NotificationService::Instance() { return NotificationServiceSlot(); }

void NotificationService::DestroyInstance() { NotificationServiceSlot().Reset(); }

NotificationService::NotificationService() = default;
NotificationService::~NotificationService() = default;

void NotificationService::Initialize() {
    SendAnalytics();
    _notificationCenter = std::make_unique<Core::AndroidNotificationCenter>();
    _notificationCenter->Initialize();
    _notificationCenter->RegisterChannel(
        Core::AndroidNotificationChannel(std::string(ChannelId), std::string(ChannelName), Core::EImportance::Low));
    _isInitialized = true;
}

void NotificationService::RunNotificationsLines() {
    auto player = Player::Instance();
    auto settings = player ? player->Settings() : Ref<SettingsController>();
    if (!settings || !settings->IsNotificationsEnabled() || !_isInitialized) return;

    ScheduleLifeNotification();
    for (auto days : OfflineDays) ScheduleOfflineNotification(days);
    ScheduleBattlePassTimingNotification(true);
    ScheduleBattlePassTimingNotification(false);
    for (auto days : TicketDays) ScheduleBattlePassTicketsNotification(days);

    for (const auto& notification : _pendingNotifications) Deliver(notification);
    SaveScheduledIds();
    _pendingNotifications.clear();
}

void NotificationService::Deliver(const GameNotification& notification) {
    Core::Debug::LogFormat(LogFormat, notification.Id, ShowTime(notification.TimeToWait));
    _notificationCenter->ScheduleNotification(ToPlatform(notification));
}

void NotificationService::SaveScheduledIds() {
    if (!GameStorageController::IsInitialized() || _pendingNotifications.empty()) return;
    std::vector<std::int32_t> ids;
    ids.reserve(_pendingNotifications.size());
    for (const auto& notification : _pendingNotifications) ids.push_back(notification.Id);
    GameStorageController::LocalStorage().Save(_saveKey, JoinIds(ids));
}

void NotificationService::CancelNotificationsLines() {
    if (!_isInitialized) return;
    _notificationCenter->CancelDisplayedNotifications();
    if (!GameStorageController::IsInitialized()) return;
    auto& storage = GameStorageController::LocalStorage();
    std::string stored;
    storage.Load(_saveKey, Core::IStorage::OnRead::Unowned([&stored](const Core::ReadResult& result) {
                     if (result.IsSuccess() && result.Data()) stored = *result.Data();
                 }));
    for (auto id : ParseIds(stored)) CancelNotification(id);
    storage.Remove(_saveKey);
}

void NotificationService::ScheduleNotification(GameNotification notification) {
    _pendingNotifications.push_back(std::move(notification));
}

void NotificationService::CancelNotification(std::int32_t id) {
    if (_isInitialized) _notificationCenter->CancelPendingNotification(id);
}

void NotificationService::Plan(const std::string& identifier, std::int64_t timeToWait, std::string_view smallIcon,
                               std::string_view largeIcon) {
    auto library = NotificationLibrary::Instance();
    auto record = library ? library->GetItemByIdentifier(identifier) : Shared<NotificationLibItem>();
    if (!record || record->text.empty()) return;
    const auto text = Core::QZExtensions::QZExtension::GetRandomElement(record->text);
    // The platform counts the wait in 32 bits; a wait beyond that cannot be scheduled.
    if (timeToWait < 0 || timeToWait > std::numeric_limits<std::int32_t>::max()) return;
    GameNotification notification;
    notification.Id = text.uniqId;
    notification.Title = text.title;
    notification.TextContent = text.message;
    notification.TimeToWait = static_cast<std::int32_t>(timeToWait);
    notification.ShowInterval = 0;
    notification.Priority = record->priority;
    notification.EnableLog = true;
    notification.ChannelId = std::string(ChannelId);
    notification.SmallIcon = std::string(smallIcon);
    notification.LargeIcon = std::string(largeIcon);
    notification.ClearFlag = record->clearFlag;
    notification.Color = NotificationColor;
    ScheduleNotification(std::move(notification));
}

void NotificationService::SendAnalytics() {
    for (const auto& line : Core::AndroidNotificationLog::GetData()) {
        Core::Debug::Log(ReceivedPrefix + line);
        const auto dot = line.find('.');
        if (dot == std::string::npos) continue;
        const std::string_view kind = std::string_view(line).substr(0, dot);
        const auto id = ParseInt(std::string_view(line).substr(dot + 1));
        // A line that names no whole id is not the native log's: it is skipped.
        if (!id) continue;
        if (kind == SendKind)
            GameAnalyticsController::LogEvent(
                SendNotificationData(*id, GameEventName::SendNotification, EBroadcastChannel::Default));
        else if (kind == ClickKind)
            GameAnalyticsController::LogEvent(
                ClickNotificationData(*id, GameEventName::ClickNotification, EBroadcastChannel::Default));
    }
}

std::string NotificationService::JoinIds(const std::vector<std::int32_t>& ids) {
    std::string joined;
    for (auto id : ids) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(id);
    }
    return joined;
}

std::vector<std::int32_t> NotificationService::ParseIds(std::string_view stored) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (start <= stored.size()) {
        auto comma = stored.find(',', start);
        if (comma == std::string_view::npos) comma = stored.size();
        if (auto id = ParseInt(stored.substr(start, comma - start))) ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}

}  // namespace Quorlin::Game
