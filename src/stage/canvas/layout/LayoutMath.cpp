/*
 * Works out where children go and how long they are, as plain arithmetic on lengths with no access
 * to nodes. For rows and columns, Effective first settles what each child asks for; the Total
 * functions sum or maximise that into the group's own sizes, and the Layout functions share the
 * real length out again by the same figures. The grid functions choose column and row counts from
 * the constraint, then turn them into lengths or cell insets. Insets run from the left or top
 * edge, and no state is kept between calls.
 */
#include "stage/canvas/layout/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace Quorlin::Stage {

namespace {

// The sizes a child counts with. When the group does not control lengths, the child's present
// length is both minimum and preferred, so it can neither shrink nor grow. Force-expand raises
// flexible to at least 1, so every child takes a share of the spare room.
LayoutSizes Effective(const LayoutAxis& axis, const LayoutSizes& child, float current) {
    LayoutSizes sizes = axis.controlSize ? child : LayoutSizes{current, current, 0.0f};
    // A preferred length below the minimum is lifted to it: min 50 with preferred 30 counts as 50.
    // LayoutAcross relies on this, since std::clamp needs its lower bound not above its upper one.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (axis.forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

}  // namespace

LayoutSizes TotalAlong(const LayoutAxis& axis, std::span<const LayoutSizes> children, std::span<const float> current) {
    LayoutSizes total{axis.padStart + axis.padEnd, axis.padStart + axis.padEnd, 0.0f};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = Effective(axis, children[i], current[i]);
        // Spacing goes before each child but the first. Preferred lengths 100 and 50 with spacing
        // 10 and padding 5 + 5 give 170; without children only the padding remains.
        const float gap = i > 0 ? axis.spacing : 0.0f;
        total.min += sizes.min + gap;
        total.preferred += sizes.preferred + gap;
        total.flexible += sizes.flexible;
    }
    return total;
}

LayoutSizes TotalAcross(const LayoutAxis& axis, std::span<const LayoutSizes> children, std::span<const float> current) {
    LayoutSizes inner;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = Effective(axis, children[i], current[i]);
        // Children share one band here, so the largest of each figure counts instead of the sum,
        // and spacing plays no part.
        inner.min = std::max(inner.min, sizes.min);
        inner.preferred = std::max(inner.preferred, sizes.preferred);
        inner.flexible = std::max(inner.flexible, sizes.flexible);
    }
    const float padding = axis.padStart + axis.padEnd;
    return {inner.min + padding, inner.preferred + padding, inner.flexible};
}

std::vector<LayoutSlot> LayoutAlong(const LayoutAxis& axis, std::span<const LayoutSizes> children,
                                    std::span<const float> current) {
    const LayoutSizes total = TotalAlong(axis, children, current);
    // Between the minimum and the preferred total the children grow together; past the
    // preferred total the spare room goes to the flexible ones.
    const float lerp = total.preferred != total.min
                           ? std::clamp((axis.length - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                           : 0.0f;
    const float spare = axis.length - total.preferred;
    // Length 300 over a preferred total of 200 with flexible values 1 and 3 gives 25 per unit, so
    // those children gain 25 and 75.
    const float perFlexible = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0.0f;
    float inset = axis.padStart;
    // The row as a whole is shifted only when no child is flexible; otherwise the spare room is
    // already inside the slots.
    if (total.flexible == 0 && spare > 0) inset += spare * axis.alignment;

    std::vector<LayoutSlot> slots;
    slots.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = Effective(axis, children[i], current[i]);
        const float slot = sizes.min + (sizes.preferred - sizes.min) * lerp + sizes.flexible * perFlexible;
        // A child whose length is not controlled keeps it and is aligned inside its slot: slot
        // 150, length 100 and alignment 0.5 add 25 to the inset. The next child still starts after
        // the full slot.
        const float size = axis.controlSize ? slot : current[i];
        slots.push_back({inset + (slot - size) * axis.alignment, size});
        inset += slot + axis.spacing;
    }
    return slots;
}

std::vector<LayoutSlot> LayoutAcross(const LayoutAxis& axis, std::span<const LayoutSizes> children,
                                     std::span<const float> current) {
    const float inner = axis.length - axis.padStart - axis.padEnd;
    std::vector<LayoutSlot> slots;
    slots.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = Effective(axis, children[i], current[i]);
        float size = current[i];
        // A flexible child fills the band, any other stops at its preferred length, and neither
        // goes below its minimum. In a band of 80, min 20 and preferred 50 give 50, or 80 when
        // flexible is above 0.
        if (axis.controlSize)
            size = std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(inner, sizes.min) : sizes.preferred);
        // For a child longer than the band the difference is negative, so at alignment 0.5 it
        // sticks out equally at both ends.
        slots.push_back({axis.padStart + (inner - size) * axis.alignment, size});
    }
    return slots;
}

namespace {

// Rounds up, so 7 children in lines of 3 need 3 lines. A divisor of zero or less yields 0 instead
// of a division fault.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

int FlexibleColumns(const GridSettings& grid, float width) {
    const float inner = width - grid.padLeft - grid.padRight;
    const float step = grid.cellSize.x + grid.spacing.x;
    if (step <= 0) return 1;
    // There is one gap fewer than there are cells, so one spacing is added before dividing: inner
    // 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. The small addend keeps rounding
    // from losing a column that just fits, and a width too narrow for one cell still gets one.
    return std::max(1, static_cast<int>(std::floor((inner + grid.spacing.x + 0.001f) / step)));
}

int FlexibleRows(const GridSettings& grid, float height) {
    const float inner = height - grid.padTop - grid.padBottom;
    const float step = grid.cellSize.y + grid.spacing.y;
    if (step <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((inner + grid.spacing.y + 0.001f) / step)));
}

float Span(int cells, float cell, float spacing) {
    // Three cells of 100 with spacing 10 span 320. Zero cells must give 0, or the formula would
    // subtract a spacing.
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing : 0.0f;
}

}  // namespace

std::vector<glm::vec2> LayoutGrid(const GridSettings& grid, glm::vec2 size, int count) {
    std::vector<glm::vec2> insets;
    if (count <= 0) return insets;
    int columns = 1, rows = 1;
    // A constraint count below 1 counts as 1, so a fixed line is never empty.
    const int fixed = std::max(1, grid.constraintCount);
    switch (grid.constraint) {
        case GridSettings::Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case GridSettings::Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case GridSettings::Constraint::Flexible:
            if (grid.startAxis == GridSettings::StartAxis::Horizontal) {
                columns = FlexibleColumns(grid, size.x);
                rows = CeilDiv(count, columns);
            } else {
                rows = FlexibleRows(grid, size.y);
                columns = CeilDiv(count, rows);
            }
            break;
    }
    const bool horizontal = grid.startAxis == GridSettings::StartAxis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    // Only the columns and rows really filled count for alignment: 2 children in a horizontal grid
    // with room for 5 columns are aligned as a block of 2. Since count is at least 1 here, the
    // upper bounds are too, as std::clamp requires.
    const int usedColumns =
        horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const glm::vec2 required{Span(usedColumns, grid.cellSize.x, grid.spacing.x),
                             Span(usedRows, grid.cellSize.y, grid.spacing.y)};
    const glm::vec2 inner{size.x - grid.padLeft - grid.padRight, size.y - grid.padTop - grid.padBottom};
    const glm::vec2 start = glm::vec2(grid.padLeft, grid.padTop) + (inner - required) * grid.alignment;
    const bool fromRight =
        grid.startCorner == GridSettings::Corner::UpperRight || grid.startCorner == GridSettings::Corner::LowerRight;
    const bool fromBottom =
        grid.startCorner == GridSettings::Corner::LowerLeft || grid.startCorner == GridSettings::Corner::LowerRight;
    insets.reserve(count);
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 4 lands in column 1, row 1 of a horizontal grid, or column
        // 1, row 1 of a vertical one; child 5 lands in column 2, row 1 or column 1, row 2.
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrored within the used block, so with 3 used columns column 0 becomes 2 and a short
        // last line hugs the right side.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        insets.push_back(start + glm::vec2(column, row) * (grid.cellSize + grid.spacing));
    }
    return insets;
}

LayoutSizes GridSizes(const GridSettings& grid, int axis, int count, float width) {
    const int fixed = std::max(1, grid.constraintCount);
    if (axis == 0) {
        const float padding = grid.padLeft + grid.padRight;
        int columns = 0, minColumns = 0;
        switch (grid.constraint) {
            case GridSettings::Constraint::FixedColumnCount:
                columns = minColumns = fixed;
                break;
            case GridSettings::Constraint::FixedRowCount:
                columns = minColumns = CeilDiv(count, fixed);
                break;
            case GridSettings::Constraint::Flexible:
                // A flexible grid can shrink to one column but prefers a roughly square shape: 7
                // children ask for ceil(sqrt(7)) = 3 columns.
                minColumns = count > 0 ? 1 : 0;
                columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
                break;
        }
        return {padding + Span(minColumns, grid.cellSize.x, grid.spacing.x),
                padding + Span(columns, grid.cellSize.x, grid.spacing.x), 0.0f};
    }
    const float padding = grid.padTop + grid.padBottom;
    int rows = 0;
    switch (grid.constraint) {
        case GridSettings::Constraint::FixedColumnCount:
            rows = CeilDiv(count, fixed);
            break;
        case GridSettings::Constraint::FixedRowCount:
            rows = fixed;
            break;
        case GridSettings::Constraint::Flexible:
            // The rows follow from how many columns fit the given width, so that width has to be
            // settled before heights are asked for.
            rows = CeilDiv(count, FlexibleColumns(grid, width));
            break;
    }
    const float length = padding + Span(rows, grid.cellSize.y, grid.spacing.y);
    return {length, length, 0.0f};
}

}  // namespace Quorlin::Stage
