#pragma once

#include <string_view>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The two battle passes: the regular one and the short one.
enum class BattlePassType { Invalid = 0, Base = 1, Short = 2 };

/// Reads pass types from their stored names and names them for logs.
class BattlePassTypeHelper {
public:
    /// "base" or "short"; anything else logs "BattlePass type is Invalid!" and gives Invalid.
    static BattlePassType GetType(std::string_view text);
    /// "battlepass" or "bpw"; anything else logs and gives "BATTLE_PASS_INVALID".
    static std::string_view NameForLogs(BattlePassType type);
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BattlePassType, Invalid, Base, Short);
