/*
 * Holds plain constants: thirteen distinct ids between 10 and 38, with gaps such as 31. Two kinds
 * must not share a number, so a new one takes a value not listed.
 */
#pragma once

namespace Quorlin::Engines {

/// The ids of the game's mech descriptors.
namespace MechId {
inline constexpr int INPUT = 10;
inline constexpr int FINISH = 11;
inline constexpr int MJ_BOARD = 20;
inline constexpr int SHUFFLE = 21;
inline constexpr int BAR = 22;
inline constexpr int SIMPLE_TILE = 30;
inline constexpr int SINGLE_TILE = 32;
inline constexpr int TILE_STACK = 33;
inline constexpr int BOOST_ACTION = 34;
inline constexpr int EXTRA_TILE_STACK = 35;
inline constexpr int FAIL_PROLONG = 36;
inline constexpr int GOLDEN_SHELL = 37;
inline constexpr int HIDDEN_TILE = 38;
}  // namespace MechId

}  // namespace Quorlin::Engines
