#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/grid/GridVector.h"

namespace Quorlin::Engines {

class GridOrient;
struct GridCell;
struct GridEdge;
struct GridNode;
struct GridPoint;

/// One of the nine shared directions (zero and the eight compass points, rows growing
/// downward), compared by identity. Level files store the id.
class GridDir {
public:
    static const GridDir ZERO;
    static const GridDir RIGHT;
    static const GridDir DOWN;
    static const GridDir LEFT;
    static const GridDir UP;
    static const GridDir DOWN_RIGHT;
    static const GridDir DOWN_LEFT;
    static const GridDir UP_LEFT;
    static const GridDir UP_RIGHT;

    /// Right, down, left, up.
    static const std::array<const GridDir*, 4> MAIN_4_DIRS;
    /// Down-right, down-left, up-left, up-right.
    static const std::array<const GridDir*, 4> DIAG_4_DIRS;
    /// Clockwise on screen from the right.
    static const std::array<const GridDir*, 8> ALL_8_DIRS;

    const int id;
    const std::string_view name;
    const GridVector vector;

    GridDir(const GridDir&) = delete;
    GridDir& operator=(const GridDir&) = delete;

    bool IsMain() const { return vector.ManhattanMagnitude() == 1; }
    bool IsDiagonal() const { return vector.ManhattanMagnitude() == 2; }
    const GridOrient& Orient() const;
    const GridDir& Ccw90Dir() const { return *_links.ccw90; }
    const GridDir& Ccw45Dir() const { return *_links.ccw45; }
    const GridDir& Cw90Dir() const { return *_links.cw90; }
    const GridDir& Cw45Dir() const { return *_links.cw45; }
    const GridDir& BackDir() const { return *_links.back; }

    /// 0 to 8; anything else fails with "unknown dir id".
    static const GridDir& FromId(int id);
    /// By the signs of the row and column differences (to - from).
    static const GridDir& FromTo(const GridCell& fromCell, const GridCell& toCell);
    static const GridDir& FromTo(const GridNode& fromNode, const GridNode& toNode);
    static const GridDir& FromTo(const GridPoint& fromPoint, const GridPoint& toPoint);
    static const GridDir& FromTo(float fromRow, float fromCol, float toRow, float toCol);
    /// The side of the cell on which the edge lies.
    static const GridDir& FromTo(const GridCell& fromCell, const GridEdge& toEdge);
    /// The side of the edge on which the cell lies.
    static const GridDir& FromTo(const GridEdge& fromEdge, const GridCell& toCell);
    /// The corner of the cell that the node is.
    static const GridDir& FromTo(const GridCell& fromCell, const GridNode& toNode);
    /// Where the cell lies around the node.
    static const GridDir& FromTo(const GridNode& fromNode, const GridCell& toCell);
    /// Joins two directions 90 degrees apart into the one between them.
    static const GridDir& FromNearbyDirs(const GridDir& dir1, const GridDir& dir2);

    bool operator==(const GridDir& other) const { return this == &other; }
    std::string ToString() const { return std::string(name); }

    struct Links {
        const GridDir* ccw90;
        const GridDir* ccw45;
        const GridDir* cw90;
        const GridDir* cw45;
        const GridDir* back;
    };
    constexpr GridDir(int idValue, std::string_view nameValue, GridVector vectorValue, Links links)
        : id(idValue), name(nameValue), vector(vectorValue), _links(links) {}

private:
    Links _links;
};

}  // namespace Quorlin::Engines
