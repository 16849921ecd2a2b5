/*
 * Hands out a limited number of gifts per day for thanking friends. The limit and the reward come
 * from the first reward list of a platform action, while the count and the friends already served
 * live in the player's save. Take does not look at the clock, so ResetIfNewDay has to run before
 * it.
 */
#include "monetization/social/FriendGifts.h"

#include <algorithm>
#include <ctime>

#include "framework/Debug.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/OkGiftData.h"

namespace Quorlin::Game {

namespace {

// Works in UTC, whatever the device's time zone: 86400000 ms is 86400 s, the second day of January
// 1970, so the result is 2.
int DayOfMonth(std::uint64_t milliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc.tm_mday;
}

/// The action's first reward list: the gift and its daily limit.
const PlatformActionLibItem::DropList* GiftList(const PlatformActionLibItem* action) {
    // The tests run from the outside in, so front() is not called on an empty list.
    if (!action || action->action.param.empty() || action->action.param.front().dropList.empty()) return nullptr;
    return &action->action.param.front().dropList.front();
}

}  // namespace

// The pointer is borrowed from the player's data, so fetch it again instead of keeping it; it is
// null without a player, data or gift record.
Save::OkGiftData* FriendGifts::Record() {
    auto player = Player::Instance();
    auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    return data && data->okGiftData ? data->okGiftData.Get() : nullptr;
}

int FriendGifts::DailyLimit(const PlatformActionLibItem* action) {
    const auto* gift = GiftList(action);
    // An action without a reward list has a limit of 0.
    return gift ? gift->limit : 0;
}

void FriendGifts::ResetIfNewDay(Save::OkGiftData& record, std::uint64_t nowMs) {
    if (DayOfMonth(nowMs) != DayOfMonth(record.lastGenerateTime)) {
        record.lastGenerateTime = nowMs;
        record.currentGiftCount = 0;
        // Cleared together with the count, so friends thanked earlier can bring a gift again.
        record.exceptedUids.clear();
        Core::Debug::Log("Reset friends gifts limit");
    } else {
        Core::Debug::Log("Get gift limit from save, current currentGiftCount " +
                         std::to_string(record.currentGiftCount));
    }
}

bool FriendGifts::MarkShown(const Save::OkGiftData* record, const PlatformActionLibItem* action) {
    return DailyLimit(action) >= (record ? record->currentGiftCount : 0);
}

std::optional<Drops> FriendGifts::Take(Save::OkGiftData& record, const PlatformActionLibItem* action,
                                       const std::string& friendUid) {
    const auto* gift = GiftList(action);
    if (!gift) return std::nullopt;
    auto& thanked = record.exceptedUids;
    // A friend counts once between resets, even when the limit is not used up.
    if (std::find(thanked.begin(), thanked.end(), friendUid) != thanked.end()) return std::nullopt;
    // All refusals come before the first write, so a refused gift leaves the record unchanged.
    // With a limit of 3, a count of 2 becomes 3 and the next call gets nothing.
    if (record.currentGiftCount >= gift->limit) return std::nullopt;
    ++record.currentGiftCount;
    thanked.push_back(friendUid);
    return Drops(gift->drop);
}

}  // namespace Quorlin::Game
