#include <fmt/format.h>

#include "library/core/ControlLibrary.h"
#include "monetization/notifications/NotificationService.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"

namespace Quorlin::Game {
namespace {

constexpr const char* LivesIdentifier = "lives.respawn";
constexpr const char* OfflineIdentifierFormat = "offline.{0}d";
constexpr const char* LivesSmallIcon = "live_w";
constexpr const char* LivesLargeIcon = "live";
constexpr const char* MetaSmallIcon = "meta_w";
constexpr const char* MetaLargeIcon = "meta";

std::int64_t SecondsPerLife() {
    if (auto control = ControlLibrary::Instance())
        if (const auto& client = control->Client()) return client->lives.autoIncrementTime;
    return 0;
}

}  // namespace

void NotificationService::ScheduleLifeNotification() {
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Ref<LiveController>();
    if (!lives || lives->IsFull()) return;
    const std::int64_t missing = lives->CountToFull();
    if (missing < 1) return;
    const std::int64_t wait = std::int64_t{lives->GetTimeToAutoIncrement()} + (missing - 1) * SecondsPerLife();
    Plan(LivesIdentifier, wait, LivesSmallIcon, LivesLargeIcon);
}

void NotificationService::ScheduleOfflineNotification(std::int32_t missedDays) {
    Plan(fmt::format(OfflineIdentifierFormat, missedDays), std::int64_t{missedDays} * SecondsPerDay, MetaSmallIcon,
         MetaLargeIcon);
}

}  // namespace Quorlin::Game
