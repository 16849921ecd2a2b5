#include "framework/platform/notifications/AndroidNotificationCenter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/platform/AndroidUtils.h"
#include "framework/platform/notifications/AndroidNotification.h"
#include "framework/platform/notifications/AndroidNotificationChannel.h"

namespace Quorlin::Core {

using Device::JavaClass;
using Device::JavaObject;
using Device::JavaValue;

Shared<JavaObject> AndroidNotificationCenter::s_javaNotificationCenter;

namespace {

JavaValue Text(const NotificationText& text) { return text ? JavaValue(*text) : JavaValue(); }

/// A channel value; NaN, which has no byte, counts as 0.
std::uint32_t ColorByte(float channel) {
    if (std::isnan(channel)) return 0;
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<std::uint32_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

JavaObject& AndroidNotificationCenter::Centre() {
    if (!s_javaNotificationCenter) ThrowNullRef("the notification centre is used before Initialize");
    return *s_javaNotificationCenter;
}

void AndroidNotificationCenter::Initialize() {
    s_javaNotificationCenter =
        JavaClass(JavaClassName).CallStatic("InitializeImpl", AndroidUtils::GetEngineActivity()).AsObject();
}

std::int32_t AndroidNotificationCenter::ImportanceValue(std::int32_t importance) {
    switch (static_cast<EImportance>(importance)) {
        case EImportance::None:
        case EImportance::Low:
        case EImportance::Default:
        case EImportance::High:
            return importance;
    }
    return static_cast<std::int32_t>(EImportance::Default);
}

void AndroidNotificationCenter::RegisterChannel(const AndroidNotificationChannel& channel) {
    if (channel.Id.empty()) throw std::runtime_error("Cannot register notification channel, the channel Id is not set");
    if (channel.Name.empty())
        throw std::runtime_error("Cannot register notification channel, the channel Name is not set");
    auto importance = ImportanceValue(static_cast<std::int32_t>(channel.Importance));
    Centre().Call("RegisterChannel", channel.Id, channel.Name, importance, channel.EnableLights,
                  channel.EnableVibration, channel.VibrationPattern);
}

void AndroidNotificationCenter::ScheduleNotification(const AndroidNotification& notification) {
    auto intent = CreateNotificationIntent(notification);
    Centre().CallStatic("ScheduleNotification", intent);
}

void AndroidNotificationCenter::CancelPendingNotification(std::int32_t notificationId) {
    Centre().Call("CancelPendingNotification", notificationId);
}

void AndroidNotificationCenter::CancelDisplayedNotifications() { Centre().Call("CancelDisplayedNotifications"); }

Shared<JavaObject> AndroidNotificationCenter::CreateNotificationIntent(const AndroidNotification& n) {
    auto intent = Centre().Call("CreateNotificationIntent").AsObject();
    const std::pair<const char*, JavaValue> extras[] = {
        {"id", n.Id},
        {"channelId", Text(n.ChannelId)},
        {"title", Text(n.Title)},
        {"textContent", Text(n.TextContent)},
        {"smallIcon", Text(n.SmallIcon)},
        {"largeIcon", Text(n.LargeIcon)},
        {"timeToWait", n.TimeToWait},
        {"showInterval", n.ShowInterval},
        {"enableLog", n.EnableLog},
        {"noClearFlag", n.NoClearFlag},
        {"color", PackColor(n.Color)},
        {"useCustomSmallView", n.UseCustomSmallView},
        {"useTextWithCustomSmallView", n.UseTextWithCustomSmallView},
        {"useLargeIconWithCustomSmallView", n.UseLargeIconWithCustomSmallView},
        {"smallView", Text(n.SmallView)},
        {"smallViewBackground", Text(n.SmallViewBackground)},
        {"smallViewBackgroundElement", Text(n.SmallViewBackgroundElement)},
        {"smallViewIconElement", Text(n.SmallViewIconElement)},
        {"smallViewTitleElement", Text(n.SmallViewTitleElement)},
        {"smallViewDescriptionElement", Text(n.SmallViewDescriptionElement)},
    };
    for (const auto& [key, value] : extras) intent = PutIntentExtra(intent, key, value);
    return intent;
}

Shared<JavaObject> AndroidNotificationCenter::PutIntentExtra(const Shared<JavaObject>& intent, std::string_view key,
                                                             JavaValue value) {
    if (!intent) ThrowNullRef("no intent to put an extra in");
    return intent->Call("putExtra", key, std::move(value)).AsObject();
}

std::int32_t AndroidNotificationCenter::PackColor(const Color& color) {
    std::uint32_t packed =
        ColorByte(color.a) << 24 | ColorByte(color.r) << 16 | ColorByte(color.g) << 8 | ColorByte(color.b);
    return static_cast<std::int32_t>(packed);
}

std::vector<std::string> AndroidNotificationLog::GetData() {
    auto context = AndroidUtils::GetEngineActivity()->Call("getApplicationContext").AsObject();
    return JavaClass(JavaClassName).CallStatic("getData", context).AsStringArray();
}

}  // namespace Quorlin::Core
