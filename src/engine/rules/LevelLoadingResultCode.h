#pragma once

namespace Quorlin::Engines {

/// The level-loading result codes of the game's mechs, returned from their post-load steps.
namespace LevelLoadingResultCode {
inline constexpr int TILES_NOT_FOUND = 100;
inline constexpr int INVALID_TILE_COUNT = 101;
inline constexpr int VARIATION_COUNT_NOT_DEFINED = 102;
inline constexpr int NOT_ENOUGH_TILES_FOR_START_GENERATION = 103;
inline constexpr int FAILED_START_GENERATION = 104;
inline constexpr int CUSTOM_VARIATIONS_NOT_SUPPORTED = 105;
inline constexpr int NON_CUSTOM_VARIATIONS_NOT_SUPPORTED = 106;
inline constexpr int INVALID_CUSTOM_TILES_COUNT = 107;
/// The level has more pages than a composite round plays.
inline constexpr int TOO_MANY_PAGES = 108;
}  // namespace LevelLoadingResultCode

}  // namespace Quorlin::Engines
