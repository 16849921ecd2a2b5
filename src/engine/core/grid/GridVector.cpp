/*
 * Measures and classifies integer displacements and links them to float vectors, through which
 * scaling by a float runs. Orientation and main direction come back as references to shared
 * constants of their classes, so callers receive no new object.
 */
#include "engine/core/grid/GridVector.h"

#include <fmt/format.h>
#include <cstdlib>

#include "engine/core/M3Math.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridOrient.h"
#include "engine/core/grid/GridVectorF.h"

namespace Quorlin::Engines {

int GridVector::ManhattanMagnitude() const { return std::abs(deltaRow) + std::abs(deltaCol); }

// For (3, 4) this gives 5, while the Manhattan length is 7 and the chessboard length 4.
float GridVector::EuclideanMagnitude() const {
    return M3Math::Sqrt(static_cast<float>(deltaRow * deltaRow + deltaCol * deltaCol));
}

int GridVector::ChessboardMagnitude() const { return M3Math::Max(std::abs(deltaRow), std::abs(deltaCol)); }

const GridOrient& GridVector::Orient() const {
    if (deltaRow != 0 && deltaCol == 0) return GridOrient::VER;
    if (deltaRow == 0 && deltaCol != 0) return GridOrient::HOR;
    // Reached by the zero vector and by every displacement with both parts non-zero.
    return GridOrient::NONE;
}

GridVector GridVector::MaxProjectionVector() const {
    return std::abs(deltaRow) > std::abs(deltaCol) ? GridVector(deltaRow, 0) : GridVector(0, deltaCol);
}

const GridDir& GridVector::MainDir() const {
    // The row part is tested first whatever its size: (1, -5) gives DOWN, although
    // MaxProjectionVector keeps the column part, (0, -5).
    if (deltaRow < 0) return GridDir::UP;
    if (deltaRow > 0) return GridDir::DOWN;
    if (deltaCol < 0) return GridDir::LEFT;
    if (deltaCol > 0) return GridDir::RIGHT;
    return GridDir::ZERO;
}

// Widening comes first so that fractions survive: (3, 1) * 0.5f gives (1.5, 0.5).
GridVectorF GridVector::operator*(float factor) const { return GridVectorF(*this) * factor; }

GridVectorF GridVector::operator/(float divisor) const { return GridVectorF(*this) / divisor; }

GridVector::operator GridVectorF() const { return {static_cast<float>(deltaRow), static_cast<float>(deltaCol)}; }

std::string GridVector::ToString() const { return fmt::format("({},{})", deltaRow, deltaCol); }

GridVectorF operator*(float factor, GridVector vector) { return vector * factor; }

}  // namespace Quorlin::Engines
