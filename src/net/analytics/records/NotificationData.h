/*
 * Declares a base record for notifications and two subclasses that fix its type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// The family of local-notification records, table "notifications".
class NotificationData : public GameEventData {
public:
    void Bind(Core::Fields& fields) override;

    // Set to "send" or "click" by the subclasses.
    std::string type;
    std::int32_t id = 0;

protected:
    // Protected, so a new kind of notification needs a subclass that passes its own type text.
    NotificationData(std::string_view name, EBroadcastChannel mask, std::string_view type, std::int32_t id);
};

class SendNotificationData : public NotificationData {
public:
    SendNotificationData(std::int32_t id, std::string_view name, EBroadcastChannel mask);
};
class ClickNotificationData : public NotificationData {
public:
    ClickNotificationData(std::int32_t id, std::string_view name, EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
