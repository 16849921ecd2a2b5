#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

class BattlePass;
class BattlePassLibItem;

/// Builds the pass of a content record by the record's type.
class BattlePassFactory {
public:
    /// A short or a regular pass; any other type throws std::out_of_range.
    static Core::Shared<BattlePass> CreateBattlePass(const Core::Shared<BattlePassLibItem>& libItem);
};

}  // namespace Quorlin::Game
