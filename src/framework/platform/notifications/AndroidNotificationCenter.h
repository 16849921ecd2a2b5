#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "device/JavaBridge.h"

namespace Quorlin::Core {

struct AndroidNotification;
struct AndroidNotificationChannel;

/// Hands channels and notifications to the notification plug-in's centre. Every operation but
/// Initialize needs the centre object that Initialize keeps for the whole process; bridge failures
/// reach the caller.
class AndroidNotificationCenter {
public:
    static constexpr const char* JavaClassName = "qzplugins.com.notification.NotificationCenter";

    void Initialize();
    /// Throws std::runtime_error for a channel without id or name, before any Java call; an
    /// importance the platform does not define goes as Default.
    void RegisterChannel(const AndroidNotificationChannel& channel);
    void ScheduleNotification(const AndroidNotification& notification);
    void CancelPendingNotification(std::int32_t notificationId);
    void CancelDisplayedNotifications();
    /// The centre's intent with the notification's twenty extras; an unset text goes as null.
    Shared<Device::JavaObject> CreateNotificationIntent(const AndroidNotification& notification);
    Shared<Device::JavaObject> PutIntentExtra(const Shared<Device::JavaObject>& intent, std::string_view key,
                                              Device::JavaValue value);

    /// The platform's colour layout: ARGB bytes, each channel clamped to 0..1 and rounded half to
    /// even (NaN as 0), as a signed 32-bit value.
    static std::int32_t PackColor(const Core::Color& color);
    /// The importance as sent: a defined value, else Default.
    static std::int32_t ImportanceValue(std::int32_t importance);

private:
    static Device::JavaObject& Centre();
    static Shared<Device::JavaObject> s_javaNotificationCenter;
};

/// The plug-in's log of sent and clicked notifications, one "send.7" or "click.7" per line.
class AndroidNotificationLog {
public:
    static constexpr const char* JavaClassName = "qzplugins.com.notification.NotificationLog";
    static std::vector<std::string> GetData();
};

}  // namespace Quorlin::Core
