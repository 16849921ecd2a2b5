/*
 * A small value type for whole-cell offsets. Integer arithmetic is constexpr and stays in the
 * header, while whatever needs the float vector, direction or orientation types is only declared
 * here, so that those types can remain forward declarations. Integer operands keep the result
 * integral and float operands lead to a float vector.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridHash.h"

namespace Quorlin::Engines {

class GridDir;
class GridOrient;
struct GridVectorF;

/// An integer displacement on the grid (rows grow downward).
struct GridVector {
    int deltaRow = 0;
    int deltaCol = 0;

    static const GridVector ZERO;

    constexpr GridVector() = default;
    constexpr GridVector(int deltaRowValue, int deltaColValue) : deltaRow(deltaRowValue), deltaCol(deltaColValue) {}

    int ManhattanMagnitude() const;
    float EuclideanMagnitude() const;
    int ChessboardMagnitude() const;
    const GridOrient& Orient() const;
    /// The longer part alone; a tie keeps the column part.
    GridVector MaxProjectionVector() const;
    /// Decided by the row part whenever it is non-zero.
    const GridDir& MainDir() const;

    constexpr GridVector operator+(GridVector other) const {
        return {deltaRow + other.deltaRow, deltaCol + other.deltaCol};
    }
    constexpr GridVector operator-(GridVector other) const {
        return {deltaRow - other.deltaRow, deltaCol - other.deltaCol};
    }
    constexpr GridVector operator-() const { return {-deltaRow, -deltaCol}; }
    constexpr GridVector operator*(int factor) const { return {deltaRow * factor, deltaCol * factor}; }
    /// Truncates toward zero per component.
    constexpr GridVector operator/(int divisor) const { return {deltaRow / divisor, deltaCol / divisor}; }
    // The operand type picks the overload: 2 stays integral, 0.5f gives a float vector, and a
    // plain 0.5 does not compile, since double converts equally well to int and float.
    GridVectorF operator*(float factor) const;
    GridVectorF operator/(float divisor) const;
    // Implicit, unlike the cast back from GridVectorF, which drops fractions and has to be written
    // out.
    operator GridVectorF() const;

    constexpr bool operator==(const GridVector&) const = default;
    // Without the shift (1, 2) and (2, 1) would share a code, as XOR ignores order.
    int HashCode() const { return deltaRow ^ HashShift(deltaCol, 6); }
    std::string ToString() const;
};

inline constexpr GridVector GridVector::ZERO{0, 0};

constexpr GridVector operator*(int factor, GridVector vector) { return vector * factor; }
GridVectorF operator*(float factor, GridVector vector);

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridVector> {
    std::size_t operator()(const Quorlin::Engines::GridVector& value) const noexcept {
        // A negative code wraps to a large size_t, which is well defined and the same for equal
        // vectors.
        return static_cast<std::size_t>(value.HashCode());
    }
};
