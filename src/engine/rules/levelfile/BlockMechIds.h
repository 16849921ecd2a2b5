#pragma once

namespace Quorlin::Engines {

/// The mech ids of the blocks that level files carry.
namespace BlockMechIds {
constexpr int BOARD = 1;
constexpr int MJ_BOARD = 20;
constexpr int SHUFFLE = 21;
constexpr int SIMPLE_TILE = 30;
constexpr int SINGLE_TILE = 32;
constexpr int TILE_STACK = 33;
constexpr int HIDDEN_TILE = 38;
}  // namespace BlockMechIds

}  // namespace Quorlin::Engines
