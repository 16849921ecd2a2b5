#pragma once

namespace Quorlin::Engines {

/// The ids of the game's input actions, as replays store them.
namespace InputActionId {
constexpr int BOARD_PICK = 1;
constexpr int BOOST_ACTION = 2;
constexpr int BAR_SLOT_UNLOCK_ACTION = 3;
constexpr int EXIT = 6;
constexpr int ANSWER_PROLONG = 8;
constexpr int ANY_KEY = 11;
/// Ids from here up are developer actions.
constexpr int MIN_DBG_ID = 64;
constexpr int DBG_WIN = 64;
constexpr int DBG_LOSE = 65;
}  // namespace InputActionId

}  // namespace Quorlin::Engines
