#pragma once

#include <cstdint>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {
class DropData;
enum class BattlePassType;
}  // namespace Quorlin::Game

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

enum class BattlePassState : std::int32_t { Empty = 0, WaitingForActivation = 1, Active = 2, Complete = 3 };

/// One battle pass season (server-time seconds).
class BattlePassData {
public:
    BattlePassState state = BattlePassState::Empty;
    std::int32_t id = 0;
    /// Invalid 0, Base 1, Short 2.
    Game::BattlePassType type = static_cast<Game::BattlePassType>(0);
    std::int32_t startStamp = 0;
    std::int32_t endStamp = 0;
    bool isPurchased = false;
    bool showedMainWindow = false;
    std::vector<std::int32_t> collectedFreeEventItemNumbers;
    std::vector<std::int32_t> collectedPaidEventItemNumbers;
    std::int32_t triesNumber = 0;
    std::int32_t ticketsCount = 0;
    std::int32_t lastTicketTime = 0;
    std::int32_t beginBuyTime = 0;
    std::int32_t takenBigPrizes = 0;

    void Bind(Core::Fields& fields);
};

/// Both battle passes, the regular season order and the rewards left untaken.
class BattlePassSaveData {
public:
    /// Absent until a pass of the kind starts; written as a record of defaults.
    Shared<BattlePassData> regularBattlePass;
    std::int32_t currentBaseBattlePassOrder = 0;
    std::vector<std::int32_t> finishedRegularBattlePasses;
    Shared<BattlePassData> shortBattlePass;
    std::vector<DropData> pendingBattlePassDrops;

    BattlePassSaveData();
    BattlePassSaveData(const BattlePassSaveData&);
    BattlePassSaveData& operator=(const BattlePassSaveData&);
    ~BattlePassSaveData();

    void Bind(Core::Fields& fields);
    /// Takes over both pass records and the pending drops; the order and the finished list stay.
    void CopyFrom(const BattlePassSaveData& source);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::BattlePassState, Empty, WaitingForActivation, Active, Complete);
