#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Quorlin::Stage {

/// What a layout knows of one child along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
    bool operator==(const LayoutSizes&) const = default;
};

/// Where a layout puts one child along one axis: an inset from the start edge (left, or top)
/// and a length.
struct LayoutSlot {
    float inset = 0, size = 0;
    bool operator==(const LayoutSlot&) const = default;
};

/// One axis of a horizontal or vertical layout group.
struct LayoutAxis {
    float length = 0;                ///< the group's own length on this axis
    float padStart = 0, padEnd = 0;  ///< left and right, or top and bottom
    float spacing = 0;               ///< between children; only along the group's own axis
    float alignment = 0;             ///< 0 start, 0.5 middle, 1 end
    bool controlSize = false;        ///< the group sets the children's lengths
    bool forceExpand = false;        ///< children share the spare room
};

/// The group's own axis: children one after another. `current` holds each child's present
/// length, used when the group does not control sizes.
std::vector<LayoutSlot> LayoutAlong(const LayoutAxis& axis, std::span<const LayoutSizes> children,
                                    std::span<const float> current);
/// The other axis: every child within the same band.
std::vector<LayoutSlot> LayoutAcross(const LayoutAxis& axis, std::span<const LayoutSizes> children,
                                     std::span<const float> current);
/// The group's own sizes from its children's, padding included.
LayoutSizes TotalAlong(const LayoutAxis& axis, std::span<const LayoutSizes> children, std::span<const float> current);
LayoutSizes TotalAcross(const LayoutAxis& axis, std::span<const LayoutSizes> children, std::span<const float> current);

/// The settings of a grid: equal cells in rows and columns.
struct GridSettings {
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
    glm::vec2 alignment{0.0f};  ///< x from the left, y from the top, each 0..1
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

/// Each cell's inset from the left and top edges, for `count` children in a rectangle of `size`.
std::vector<glm::vec2> LayoutGrid(const GridSettings& grid, glm::vec2 size, int count);
/// The grid's min and preferred lengths on an axis; the vertical one depends on the width.
LayoutSizes GridSizes(const GridSettings& grid, int axis, int count, float width);

}  // namespace Quorlin::Stage
