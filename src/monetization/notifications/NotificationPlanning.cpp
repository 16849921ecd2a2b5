/*
 * Works out how many seconds from now each reminder is due and passes that to Plan with an
 * identifier and icons. Lives and offline reminders start from durations, while the battle pass
 * ones turn stored time stamps into a wait by subtracting the current time. When the player, the
 * lives or the pass they need is missing, nothing is planned.
 */
#include <fmt/format.h>

#include "events/battlepass/BattlePass.h"
#include "library/core/ControlLibrary.h"
#include "monetization/notifications/NotificationService.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"

namespace Quorlin::Game {
namespace {

constexpr const char* LivesIdentifier = "lives.respawn";
// The day count is part of the identifier, so reminders for different days stay distinct: 3 gives
// "offline.3d".
constexpr const char* OfflineIdentifierFormat = "offline.{0}d";
constexpr const char* LivesSmallIcon = "live_w";
constexpr const char* LivesLargeIcon = "live";
constexpr const char* MetaSmallIcon = "meta_w";
constexpr const char* MetaLargeIcon = "meta";
constexpr const char* BattlePassStartIdentifier = "battlepass.start";
constexpr const char* BattlePassEndIdentifier = "battlepass.end";
constexpr const char* BattlePassTicketsIdentifierFormat = "battlepass.tickets.{0}d";
constexpr const char* CoinSmallIcon = "coin_w";
constexpr const char* CoinLargeIcon = "coin";

Ref<BattlePass> RegularPass() {
    auto player = Player::Instance();
    return player ? player->RegularBattlePass() : Ref<BattlePass>();
}

/// Server seconds when the server clock has them, else the device's.
std::int64_t Now() { return static_cast<std::int64_t>(PingController::Instance()->GetTimeStamp(true)); }

std::int64_t SecondsPerLife() {
    if (auto control = ControlLibrary::Instance())
        if (const auto& client = control->Client()) return client->lives.autoIncrementTime;
    // With no interval known, the lives reminder falls back to the time of the next single life.
    return 0;
}

}  // namespace

void NotificationService::ScheduleLifeNotification() {
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Ref<LiveController>();
    if (!lives || lives->IsFull()) return;
    const std::int64_t missing = lives->CountToFull();
    // Keeps (missing - 1) below from turning negative.
    if (missing < 1) return;
    // The next life is already on its way, so only the others take a full interval. With 3
    // missing, 600 seconds to the next and 1800 per life, the wait is 600 + 2 * 1800 = 4200. The
    // 64-bit type keeps the product from overflowing.
    const std::int64_t wait = std::int64_t{lives->GetTimeToAutoIncrement()} + (missing - 1) * SecondsPerLife();
    Plan(LivesIdentifier, wait, LivesSmallIcon, LivesLargeIcon);
}

void NotificationService::ScheduleOfflineNotification(std::int32_t missedDays) {
    Plan(fmt::format(OfflineIdentifierFormat, missedDays), std::int64_t{missedDays} * SecondsPerDay, MetaSmallIcon,
         MetaLargeIcon);
}

void NotificationService::ScheduleBattlePassTimingNotification(bool afterStart) {
    auto pass = RegularPass();
    if (!pass) return;
    // A day after the start, and a day before the end.
    const std::int64_t wait = afterStart ? std::int64_t{pass->StartStamp()} + SecondsPerDay - Now()
                                         : std::int64_t{pass->EndStamp()} - SecondsPerDay - Now();
    Plan(afterStart ? BattlePassStartIdentifier : BattlePassEndIdentifier, wait, CoinSmallIcon, CoinLargeIcon);
}

void NotificationService::ScheduleBattlePassTicketsNotification(std::int32_t days) {
    auto pass = RegularPass();
    // A ticket time of 0 plans nothing; counted from 0, the wait would lie far in the past.
    if (!pass || pass->LastTicketTime() == 0) return;
    const std::int64_t wait = std::int64_t{pass->LastTicketTime()} + std::int64_t{days} * SecondsPerDay - Now();
    Plan(fmt::format(BattlePassTicketsIdentifierFormat, days), wait, CoinSmallIcon, CoinLargeIcon);
}

}  // namespace Quorlin::Game
