#pragma once

#include <string_view>

namespace Quorlin::Engines {

/// The three boosts a player can use inside a level page.
enum class BoostActionType { SendToExtraBoard = 1, UndoPick = 2, Shuffle = 3 };

/// "SendToExtraBoard", "UndoPick", "Shuffle"; empty for any other value.
std::string_view BoostActionTypeName(BoostActionType type);

}  // namespace Quorlin::Engines
