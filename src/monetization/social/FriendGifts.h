#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "library/rewards/Drops.h"

namespace Quorlin::Game {

class PlatformActionLibItem;
namespace Save {
class OkGiftData;
}

/// The daily gifts of the friends feed: how many were taken today and from whom, kept in the save's
/// gift record, within the daily limit that the gift action's record gives with the gift itself.
class FriendGifts {
public:
    /// The save's gift record of the running player, or none.
    static Save::OkGiftData* Record();
    /// The gifts a day may bring, by the action's first reward list; 0 without one.
    static int DailyLimit(const PlatformActionLibItem* action);

    /// A new day of the month (of the server time `nowMs`, in UTC) starts the record afresh: no
    /// gift taken, no friend thanked. Logs which of the two it found.
    static void ResetIfNewDay(Save::OkGiftData& record, std::uint64_t nowMs);
    /// Whether a friend's item shows the gift mark: while the count has not passed the limit (no
    /// record counts as no gift taken).
    static bool MarkShown(const Save::OkGiftData* record, const PlatformActionLibItem* action);
    /// Takes the gift of a friend not yet thanked today while the count is below the limit: the
    /// count rises and the friend is remembered. Gives the gift, none when it may not be taken.
    static std::optional<Drops> Take(Save::OkGiftData& record, const PlatformActionLibItem* action,
                                     const std::string& friendUid);
};

}  // namespace Quorlin::Game
