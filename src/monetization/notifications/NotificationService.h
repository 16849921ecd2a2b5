#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "monetization/notifications/GameNotification.h"

namespace Quorlin::Core {
class AndroidNotificationCenter;
}

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

/// The game's local reminders: when the app goes to the background it plans the lives, absence
/// and battle-pass reminders from the content library's texts and schedules them on the
/// platform's notification centre; when the app starts or returns it cancels them again. It also
/// reports the notifications the device delivered or the player tapped. Lives for the process.
// The loading process makes it when there is no instance, calls Initialize, then
// CancelNotificationsLines; the app's pause handler runs the lines on pause and cancels them on
// resume. The advanced settings cancel them too when the player switches notifications off.
class NotificationService : public Core::Object {
public:
    static constexpr std::string_view ChannelId = "CommonGameChannel";
    static constexpr std::string_view ChannelName = "Game channel";
    /// The stored setting that holds the ids scheduled at the last pause, joined with ",".
    static constexpr std::string_view _saveKey = "notification_id";
    static constexpr std::int32_t SecondsPerDay = 86400;
    /// The absence reminders, in missed days, and the battle-pass ticket reminders, in days.
    static constexpr std::int32_t OfflineDays[] = {2, 3, 5, 7, 14, 30};
    static constexpr std::int32_t TicketDays[] = {4, 8, 15};

    /// Makes the one service and publishes it as the instance (a second one is an error).
    static Shared<NotificationService> Create();
    /// The service, or empty before the loading step made it.
    static Ref<NotificationService> Instance();
    /// Forgets the instance (tests, and the end of the process).
    static void DestroyInstance();
    ~NotificationService() override;

    /// Reports the native log, opens the platform centre and registers the game's channel.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// At pause: plans every reminder, schedules them and stores their ids.
    void RunNotificationsLines();
    /// At start, resume and when the player switches notifications off: removes the shown
    /// notifications and cancels the ids stored at the last pause.
    void CancelNotificationsLines();

    void ScheduleNotification(GameNotification notification);
    void CancelNotification(std::int32_t id);

    void ScheduleLifeNotification();
    void ScheduleOfflineNotification(std::int32_t missedDays);
    void ScheduleBattlePassTimingNotification(bool afterStart);
    void ScheduleBattlePassTicketsNotification(std::int32_t days);
    /// Turns the native log's "send.<id>" and "click.<id>" lines into analytics events.
    void SendAnalytics();

    /// What the current run has planned so far (empty outside RunNotificationsLines).
    const std::vector<GameNotification>& PendingNotifications() const { return _pendingNotifications; }

    /// "11,204,31" for those ids.
    static std::string JoinIds(const std::vector<std::int32_t>& ids);
    /// The ids of a stored value; parts that are not whole 32-bit numbers are skipped.
    static std::vector<std::int32_t> ParseIds(std::string_view stored);

private:
    NotificationService();

    /// Appends the notification of a record with a random one of its texts, unless the record is
    /// missing, has no text, or the wait is negative.
    void Plan(const std::string& identifier, std::int64_t timeToWait, std::string_view smallIcon,
              std::string_view largeIcon);
    void Deliver(const GameNotification& notification);
    void SaveScheduledIds();

    std::vector<GameNotification> _pendingNotifications;
    std::unique_ptr<Core::AndroidNotificationCenter> _notificationCenter;
    bool _isInitialized = false;
};

}  // namespace Quorlin::Game
