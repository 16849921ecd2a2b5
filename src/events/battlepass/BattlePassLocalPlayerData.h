#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "library/records/events/BattlePassType.h"
#include "player/save/events/BattlePassSaveData.h"

namespace Quorlin::Game {

class BattlePassLibItem;
using Save::BattlePassState;

/// A pass's working copy of its saved record, with the content record its id names.
class BattlePassLocalPlayerData {
public:
    std::int32_t Id = 0;
    BattlePassType Type = BattlePassType::Invalid;
    BattlePassState State = BattlePassState::Empty;
    std::int32_t StartStamp = 0;
    std::int32_t EndStamp = 0;
    bool IsPurchased = false;
    std::int32_t BeginBuyTime = 0;
    bool ShowedMainWindow = false;
    std::int32_t TakenBigPrizes = 0;
    std::int32_t TicketsCount = 0;
    std::int32_t LastTicketTime = 0;
    std::int32_t TriesNumber = 0;
    std::vector<std::int32_t> CollectedFreeEventItemNumbers;
    std::vector<std::int32_t> CollectedPaidEventItemNumbers;
    Core::Shared<BattlePassLibItem> LibItem;

    /// Looks the content record up by Id (when the library exists).
    void PostLoad();
    /// A content record was found and Id is not 0.
    bool IsValid() const;

    /// The fourteen saved fields from a saved record, and back.
    void LoadFrom(const Save::BattlePassData& saved);
    void WriteTo(Save::BattlePassData& saved) const;
};

}  // namespace Quorlin::Game
