#pragma once

#include <cstdint>
#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// What a local notification reminds of; the service plans every kind as Default.
enum class NotificationType : std::int32_t { Default = 0, Lives = 1 };

/// One local notification as the game plans it, before it goes to the platform.
struct GameNotification {
    NotificationType Type = NotificationType::Default;
    std::int32_t Id = 0;
    std::string Title;
    std::string TextContent;
    /// Seconds from now.
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    /// Kept for the plan's readers; the platform has no use for it.
    std::int32_t Priority = 0;
    bool EnableLog = false;
    std::string ChannelId;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ClearFlag = false;
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    std::string SmallView;
    std::string SmallViewBackground;
    std::string SmallViewBackgroundElement;
    std::string SmallViewIconElement;
    std::string SmallViewTitleElement;
    std::string SmallViewDescriptionElement;
    Core::Color Color{0, 0, 0, 0};
};

}  // namespace Quorlin::Game
