/*
 * Converts stored pass names to types, and types to separate log names.
 */
#include "library/records/events/BattlePassType.h"

#include "framework/Debug.h"

namespace Quorlin::Game {

namespace {
constexpr const char* INVALID_TYPE_MESSAGE = "BattlePass type is Invalid!";
}  // namespace

BattlePassType BattlePassTypeHelper::GetType(std::string_view text) {
    // The match is exact, so "Base" or an empty text ends as Invalid.
    if (text == "base") return BattlePassType::Base;
    if (text == "short") return BattlePassType::Short;
    Core::Debug::LogError(INVALID_TYPE_MESSAGE);
    return BattlePassType::Invalid;
}

// Log names do not convert back: Short gives "bpw", which `GetType` does not accept.
std::string_view BattlePassTypeHelper::NameForLogs(BattlePassType type) {
    if (type == BattlePassType::Base) return "battlepass";
    if (type == BattlePassType::Short) return "bpw";
    Core::Debug::LogError(INVALID_TYPE_MESSAGE);
    return "BATTLE_PASS_INVALID";
}

}  // namespace Quorlin::Game
