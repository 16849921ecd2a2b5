/*
 * Builds notification records: the base constructor sets the table and the id, and the send and
 * click subclasses differ only in the type they pass.
 */
#include "net/analytics/records/NotificationData.h"

namespace Quorlin::Game {

NotificationData::NotificationData(std::string_view name, EBroadcastChannel mask, std::string_view kind,
                                   std::int32_t notificationId)
    : GameEventData(name, mask), type(kind), id(notificationId) {
    TableName = "notifications";
}

void NotificationData::Bind(Core::Fields& fields) {
    // Binds the inherited fields first. Without this call the record would lose them and keep only
    // its own two.
    GameEventData::Bind(fields);
    FIELDS(fields, type, id);
}

SendNotificationData::SendNotificationData(std::int32_t id, std::string_view name, EBroadcastChannel mask)
    : NotificationData(name, mask, "send", id) {}
ClickNotificationData::ClickNotificationData(std::int32_t id, std::string_view name, EBroadcastChannel mask)
    : NotificationData(name, mask, "click", id) {}

}  // namespace Quorlin::Game
