/*
 * A float offset in rows and columns, used for fractional moves and for differences between float
 * rectangles. Its arithmetic is constexpr and works on each part separately, while measures and
 * classification are defined in the source file. Whole-cell vectors convert to it implicitly, but
 * going back needs an explicit cast.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Quorlin::Engines {

// Used here only in return types, so declarations suffice, and GridVector.h can forward-declare
// this type in turn.
class GridDir;
class GridOrient;
struct GridVector;

/// A float displacement on the grid.
struct GridVectorF {
    float deltaRow = 0;
    float deltaCol = 0;

    static const GridVectorF ZERO;

    constexpr GridVectorF() = default;
    constexpr GridVectorF(float deltaRowValue, float deltaColValue)
        : deltaRow(deltaRowValue), deltaCol(deltaColValue) {}

    float ManhattanMagnitude() const;
    float EuclideanMagnitude() const;
    float ChessboardMagnitude() const;
    const GridOrient& Orient() const;
    // Keeps the sign of the part it retains: (-3, 2) gives (-3, 0).
    GridVectorF MaxProjectionVector() const;
    const GridDir& MainDir() const;

    constexpr GridVectorF operator+(GridVectorF other) const {
        return {deltaRow + other.deltaRow, deltaCol + other.deltaCol};
    }
    constexpr GridVectorF operator-(GridVectorF other) const {
        return {deltaRow - other.deltaRow, deltaCol - other.deltaCol};
    }
    constexpr GridVectorF operator-() const { return {-deltaRow, -deltaCol}; }
    constexpr GridVectorF operator*(float factor) const { return {deltaRow * factor, deltaCol * factor}; }
    constexpr GridVectorF operator/(float divisor) const { return {deltaRow / divisor, deltaCol / divisor}; }
    /// Truncates each part toward zero.
    explicit operator GridVector() const;

    // Exact comparison per part; a vector holding NaN is not even equal to itself.
    constexpr bool operator==(const GridVectorF&) const = default;
    int HashCode() const;
    std::string ToString() const;
};

inline constexpr GridVectorF GridVectorF::ZERO{0, 0};

// Lets the factor stand on the left; it forwards to the member operator, so both orders give the
// same result.
constexpr GridVectorF operator*(float factor, GridVectorF vector) { return vector * factor; }

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridVectorF> {
    std::size_t operator()(const Quorlin::Engines::GridVectorF& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
