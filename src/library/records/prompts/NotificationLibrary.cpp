/*
 * Looks a notification up by `name` with a case-sensitive scan that stops at the first match, so a
 * later duplicate is not returned.
 */
#include "library/records/prompts/NotificationLibrary.h"

namespace Quorlin::Game {

NotificationLibrary::NotificationLibrary() : BaseItemListLibrary("notificationMobile", false) {}

Core::Shared<NotificationLibItem> NotificationLibrary::GetItemByIdentifier(const std::string& identifier) const {
    for (const auto& notification : EnumerateItems())
        if (notification->name == identifier) return notification;
    return {};
}

}  // namespace Quorlin::Game
