#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// A text the service may leave unset; the plug-in then gets a null text, not an empty one.
using NotificationText = std::optional<std::string>;

/// One local notification as the notification service fills it in.
struct AndroidNotification {
    std::int32_t Id = 0;
    NotificationText ChannelId;
    NotificationText Title;
    NotificationText TextContent;
    NotificationText SmallIcon;
    NotificationText LargeIcon;
    /// Seconds from now until it is shown.
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    bool EnableLog = false;
    bool NoClearFlag = false;
    Core::Color Color{0, 0, 0, 0};
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    NotificationText SmallView;
    NotificationText SmallViewBackground;
    NotificationText SmallViewBackgroundElement;
    NotificationText SmallViewIconElement;
    NotificationText SmallViewTitleElement;
    NotificationText SmallViewDescriptionElement;
};

}  // namespace Quorlin::Core
