/*
 * Gives float displacements the same measures and classification as integer ones, with the same
 * order of tests, plus the truncating cast to whole cells. Comparisons with zero are exact, so
 * rounding residue in a part affects the outcome.
 */
#include "engine/core/grid/GridVectorF.h"

#include <fmt/format.h>

#include "engine/core/M3Math.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridOrient.h"
#include "engine/core/grid/GridVector.h"

namespace Quorlin::Engines {

float GridVectorF::ManhattanMagnitude() const { return M3Math::Abs(deltaRow) + M3Math::Abs(deltaCol); }

float GridVectorF::EuclideanMagnitude() const { return M3Math::Sqrt(deltaRow * deltaRow + deltaCol * deltaCol); }

float GridVectorF::ChessboardMagnitude() const { return M3Math::Max(M3Math::Abs(deltaRow), M3Math::Abs(deltaCol)); }

const GridOrient& GridVectorF::Orient() const {
    // There is no tolerance: (2, 0.001) is not vertical but falls through to NONE.
    if (deltaRow != 0 && deltaCol == 0) return GridOrient::VER;
    if (deltaRow == 0 && deltaCol != 0) return GridOrient::HOR;
    return GridOrient::NONE;
}

GridVectorF GridVectorF::MaxProjectionVector() const {
    // The comparison is strict, so a tie keeps the column part: (2, -2) gives (0, -2).
    return M3Math::Abs(deltaRow) > M3Math::Abs(deltaCol) ? GridVectorF(deltaRow, 0) : GridVectorF(0, deltaCol);
}

const GridDir& GridVectorF::MainDir() const {
    // Any non-zero row part decides, however small: (0.1, -5) gives DOWN.
    if (deltaRow < 0) return GridDir::UP;
    if (deltaRow > 0) return GridDir::DOWN;
    if (deltaCol < 0) return GridDir::LEFT;
    if (deltaCol > 0) return GridDir::RIGHT;
    return GridDir::ZERO;
}

GridVectorF::operator GridVector() const { return {static_cast<int>(deltaRow), static_cast<int>(deltaCol)}; }

int GridVectorF::HashCode() const {
    // The shift differs from the one in GridVector, so codes of the two vector types are not
    // interchangeable.
    return static_cast<int>(std::hash<float>{}(deltaRow) ^ (std::hash<float>{}(deltaCol) << 2));
}

std::string GridVectorF::ToString() const { return fmt::format("({};{})", deltaRow, deltaCol); }

}  // namespace Quorlin::Engines
