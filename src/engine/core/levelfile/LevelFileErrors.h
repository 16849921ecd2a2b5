#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Engines {

struct GridCell;
struct GridRect;

/// Level-file error codes carried by the engine error (M3Exception::Code).
namespace LevelFileErrorCode {
constexpr int BLOCK = 0;
constexpr int EMPTY_SOURCE = 1;
constexpr int INVALID_SOURCE = 2;
constexpr int INVALID_BUILD_VERSION = 3;
constexpr int CORE_VERSION_REQUIRED = 4;
constexpr int VERSION_REQUIRED = 5;
constexpr int MISSING_BLOCK = 6;
constexpr int WRONG_PROJECT = 7;
}  // namespace LevelFileErrorCode

/// Throws the engine error of a level file, whose sender is given by its text.
[[noreturn]] void ThrowLevelFileError(std::string_view sender, const std::string& message,
                                      int code = LevelFileErrorCode::INVALID_SOURCE);

/// Limits on the numbers of a level file beyond which a round could not be built safely.
namespace LevelFileLimits {
constexpr int MAX_BOARD_SIDE = 100;        ///< rows or columns of a board block's area
constexpr int MAX_VARIATION_COUNT = 1000;  ///< marks the generator may deal
}  // namespace LevelFileLimits

/// The cells numbered row by row over the area; a number outside it is a level-file error.
std::vector<GridCell> CellsOfArea(const GridRect& area, const std::vector<int>& numbers, std::string_view sender);

}  // namespace Quorlin::Engines
