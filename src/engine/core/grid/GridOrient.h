/*
 * Describes an orientation as a fixed shared object with an id, a name, a pair of axis
 * coefficients and a link to its perpendicular. Callers work with references or pointers to these
 * objects.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Engines {

struct GridCell;
struct GridNode;
struct GridPoint;

/// One of the three shared orientations (none, horizontal, vertical), compared by identity.
class GridOrient {
public:
    static const GridOrient NONE;
    static const GridOrient HOR;
    static const GridOrient VER;

    const int id;
    const std::string_view name;
    // The coefficients form a unit step along the orientation: (0, 1) for HOR, (1, 0) for VER and
    // (0, 0) for NONE.
    const int rowCoef;
    const int colCoef;

    // Equality compares addresses, so a copy would differ from its source; copying is therefore
    // disabled.
    GridOrient(const GridOrient&) = delete;
    GridOrient& operator=(const GridOrient&) = delete;

    const GridOrient& OrthoOrient() const { return *_orthoOrient; }

    /// 1 HOR, 2 VER, anything else NONE.
    static const GridOrient& FromId(int id);
    static const GridOrient& From(const GridPoint& point1, const GridPoint& point2);
    static const GridOrient& From(const GridNode& node1, const GridNode& node2);
    static const GridOrient& From(const GridCell& cell1, const GridCell& cell2);
    /// HOR, VER, then NONE when asked.
    static std::vector<const GridOrient*> EnumerateOrients(bool includeNone);

    bool operator==(const GridOrient& other) const { return this == &other; }
    std::string ToString() const { return std::string(name); }

    // Must stay constexpr, because the shared objects are defined as constinit.
    constexpr GridOrient(int idValue, std::string_view nameValue, int rowCoefValue, int colCoefValue,
                         const GridOrient* orthoOrient)
        : id(idValue), name(nameValue), rowCoef(rowCoefValue), colCoef(colCoefValue), _orthoOrient(orthoOrient) {}

private:
    const GridOrient* _orthoOrient;
};

}  // namespace Quorlin::Engines
