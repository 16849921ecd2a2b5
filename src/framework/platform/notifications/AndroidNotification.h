#pragma once

#include <cstdint>
#include <string>

#include "base/Fields.h"

namespace Quorlin::Core {

/// One local notification as the notification service fills it in.
struct AndroidNotification {
    std::int32_t Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string TextContent;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Seconds from now until it is shown.
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    bool EnableLog = false;
    bool NoClearFlag = false;
    Core::Color Color{0, 0, 0, 0};
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    std::string SmallView;
    std::string SmallViewBackground;
    std::string SmallViewBackgroundElement;
    std::string SmallViewIconElement;
    std::string SmallViewTitleElement;
    std::string SmallViewDescriptionElement;
};

}  // namespace Quorlin::Core
