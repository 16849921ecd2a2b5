#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

enum class BankType;
class BankLibItem;
class BaseSpecialOfferController;

/// The rules every offer that shows one bank item at a time shares: which item comes next and
/// what a purchase records.
class SingleItemChoice {
public:
    using BankItems = std::vector<Core::Shared<BankLibItem>>;

    /// The bank items of the type, in library order.
    static BankItems ItemsOf(BankType type);
    /// The first bank item of the type in library order, or empty.
    static Core::Shared<BankLibItem> FirstOf(BankType type);
    /// The first item that passes its targeting, the player's level ranges (recording the range)
    /// and every limit; empty when none does.
    static Core::Shared<BankLibItem> Prepare(BaseSpecialOfferController& offer, const BankItems& items);
    /// Records a purchase of the item: its counters, the buy stamp, a save and one check of the
    /// offers controller.
    static void OnBought(BaseSpecialOfferController& offer, std::int32_t bankItemId, std::int32_t timeStamp);
    /// OnBought now, then the item's own rewards.
    static DropDataList AutoBuy(BaseSpecialOfferController& offer, const Core::Shared<BankLibItem>& bankItem);
};

}  // namespace Quorlin::Game
