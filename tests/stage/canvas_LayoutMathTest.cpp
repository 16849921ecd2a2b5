/*
 * Checks the arithmetic of row, column and grid layouts on plain numbers, with no nodes involved.
 * Children are described by a minimum, a preferred and a flexible size, and the results are slots
 * of a start and a length. The same LayoutAxis settings drive both the placing of children and the
 * totals a group reports for itself. When the group controls sizes, the children's layout sizes
 * count; otherwise their present lengths do.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage/canvas/layout/LayoutMath.h"

using namespace Quorlin::Stage;

namespace {

struct AlongCase {
    const char* name;
    LayoutAxis axis;
    std::vector<LayoutSizes> children;
    // Present lengths, used when the group does not control sizes. The controlled cases pass
    // zeros, so a result that leaned on them would be wrong.
    std::vector<float> current;
    std::vector<LayoutSlot> slots;
};

}  // namespace

TEST(CanvasLayoutMath, ChildrenAlongTheGroupAxis) {
    // The preferred sizes of 100 and 200 differ from the present 50 and 60, so the results show
    // which of the two was used.
    const std::vector<LayoutSizes> twoFixed = {{0, 100, 0}, {0, 200, 0}};
    // Centred: (1000 - 130) / 2 = 435. Forced to expand: the spare 700 is halved, giving 450 and
    // 550. Short of room: 200 lies halfway between the minimum total of 100 and the preferred 300,
    // so each child gets 50 + 0.5 * 100 = 100. Without control the spare 200 widens each slot to
    // 200, and a child of 100 centred in it starts at 50. Below the minimum the slots run past the
    // end instead of shrinking.
    const AlongCase cases[] = {
        {"own sizes, packed at the start with padding and spacing",
         {.length = 1000, .padStart = 10, .padEnd = 10, .spacing = 20},
         twoFixed,
         {50, 60},
         {{10, 50}, {80, 60}}},
        {"own sizes, centred",
         {.length = 1000, .spacing = 20, .alignment = 0.5f},
         twoFixed,
         {50, 60},
         {{435, 50}, {505, 60}}},
        {"own sizes, at the end", {.length = 200, .alignment = 1}, twoFixed, {50, 60}, {{90, 50}, {140, 60}}},
        {"controlled: preferred sizes",
         {.length = 1000, .spacing = 10, .controlSize = true},
         twoFixed,
         {0, 0},
         {{0, 100}, {110, 200}}},
        {"controlled: spare room to the flexible child only",
         {.length = 1000, .controlSize = true},
         {{0, 100, 0}, {0, 100, 1}},
         {0, 0},
         {{0, 100}, {100, 900}}},
        {"controlled and force expand: spare room shared",
         {.length = 1000, .controlSize = true, .forceExpand = true},
         twoFixed,
         {0, 0},
         {{0, 450}, {450, 550}}},
        {"controlled, short of room: between min and preferred",
         {.length = 200, .controlSize = true},
         {{50, 150, 0}, {50, 150, 0}},
         {0, 0},
         {{0, 100}, {100, 100}}},
        {"controlled, below the minimum: children keep their minimum",
         {.length = 50, .controlSize = true},
         {{50, 150, 0}, {50, 150, 0}},
         {0, 0},
         {{0, 50}, {50, 50}}},
        {"force expand without control spreads the slots and aligns inside them",
         {.length = 400, .alignment = 0.5f, .forceExpand = true},
         twoFixed,
         {100, 100},
         {{50, 100}, {250, 100}}},
        {"no children", {.length = 100}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayoutAlong(c.axis, c.children, c.current), c.slots);
    }
}

TEST(CanvasLayoutMath, ChildrenAcrossTheGroupAxis) {
    // The third child is too big for both bands. Uncontrolled, the band runs from 10 to 70 and
    // aligning to the end gives 70 - 100 = -30, so it sticks out at the start. Controlled, the
    // band is 60 long and its minimum of 80 wins.
    const std::vector<LayoutSizes> children = {{10, 40, 0}, {10, 40, 1}, {80, 90, 0}};
    const std::vector<float> current = {20, 30, 100};
    // Own sizes, aligned in the band between the paddings.
    EXPECT_EQ(LayoutAcross({.length = 100, .padStart = 10, .padEnd = 30, .alignment = 1}, children, current),
              (std::vector<LayoutSlot>{{50, 20}, {40, 30}, {-30, 100}}));
    // Controlled: the preferred length, the whole band for flexible, never below the minimum.
    EXPECT_EQ(LayoutAcross({.length = 70, .padStart = 5, .padEnd = 5, .controlSize = true}, children, current),
              (std::vector<LayoutSlot>{{5, 40}, {5, 60}, {5, 80}}));
}

TEST(CanvasLayoutMath, GroupTotalsIncludePaddingAndSpacing) {
    const LayoutAxis axis{.padStart = 10, .padEnd = 20, .spacing = 5, .controlSize = true};
    const std::vector<LayoutSizes> children = {{10, 40, 0}, {20, 60, 2}};
    // Paddings and one gap make 35, so the minimum is 35 + 30 = 65 and the preferred size 35 + 100
    // = 135; the flexible sizes add up.
    EXPECT_EQ(TotalAlong(axis, children, std::vector<float>{0, 0}), (LayoutSizes{65, 135, 2}));
    // Across the axis the largest child decides and there is no gap: 30 + 20 = 50 and 30 + 60 =
    // 90.
    EXPECT_EQ(TotalAcross(axis, children, std::vector<float>{0, 0}), (LayoutSizes{50, 90, 2}));
    // Without control the present lengths count and nothing is flexible.
    const LayoutAxis own{.spacing = 5};
    EXPECT_EQ(TotalAlong(own, children, std::vector<float>{30, 30}), (LayoutSizes{65, 65, 0}));
}

TEST(CanvasLayoutMath, GridCells) {
    GridSettings grid;
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.padLeft = 20;
    grid.padTop = 30;
    struct Case {
        const char* name;
        GridSettings::Corner corner;
        GridSettings::StartAxis axis;
        GridSettings::Constraint constraint;
        glm::vec2 size;
        int count;
        // Distances from the left and top edges to each cell, in child order, with y growing
        // downwards.
        std::vector<glm::vec2> insets;
    };
    using C = GridSettings::Corner;
    using A = GridSettings::StartAxis;
    using K = GridSettings::Constraint;
    // Columns start at 20 and 20 + 100 + 10 = 130, rows at 30 and 30 + 50 + 5 = 85. In a width of
    // 250, two columns need 20 + 210 = 230 and a third would need 340. The start corner only
    // changes the order of filling inside the block of cells: from the upper right the first child
    // is at 130, not at the far edge of the 1000.
    const Case cases[] = {
        {"flexible: as many columns as fit (2 in 250)",
         C::UpperLeft,
         A::Horizontal,
         K::Flexible,
         {250, 500},
         3,
         {{20, 30}, {130, 30}, {20, 85}}},
        {"two fixed columns from the upper right",
         C::UpperRight,
         A::Horizontal,
         K::FixedColumnCount,
         {1000, 500},
         3,
         {{130, 30}, {20, 30}, {130, 85}}},
        {"column first, two fixed rows",
         C::UpperLeft,
         A::Vertical,
         K::FixedRowCount,
         {1000, 500},
         3,
         {{20, 30}, {20, 85}, {130, 30}}},
        {"from the lower left",
         C::LowerLeft,
         A::Horizontal,
         K::FixedColumnCount,
         {1000, 500},
         3,
         {{20, 85}, {130, 85}, {20, 30}}},
        {"one fixed row", C::UpperLeft, A::Horizontal, K::FixedRowCount, {1000, 500}, 2, {{20, 30}, {130, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridSettings g = grid;
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        g.constraint = c.constraint;
        // Gives 1 only to the last case, the single row with two children; the rest use 2.
        g.constraintCount = c.constraint == K::FixedRowCount && c.count == 2 ? 1 : 2;
        EXPECT_EQ(LayoutGrid(g, c.size, c.count), c.insets);
    }
    EXPECT_TRUE(LayoutGrid(grid, {250, 500}, 0).empty());
}

TEST(CanvasLayoutMath, GridSizesAndCentring) {
    GridSettings grid;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.constraint = GridSettings::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.padTop = 5;
    grid.padBottom = 5;
    // 5 children in 2 columns: 3 rows.
    EXPECT_EQ(GridSizes(grid, 0, 5, 0).preferred, 210);
    // Three rows of 100 with two gaps of 10 make 320.
    EXPECT_EQ(GridSizes(grid, 1, 5, 0).preferred, 5 + 320 + 5);
    // A single child of a centred grid sits in the middle of the rectangle.
    grid.alignment = {0.5f, 0.5f};
    grid.padTop = grid.padBottom = 0;
    // The block is only as wide as the columns in use: (300 - 100) / 2 = 100. Counting both
    // columns would put the child at (300 - 210) / 2 = 45.
    EXPECT_EQ(LayoutGrid(grid, {300, 300}, 1), (std::vector<glm::vec2>{{100, 100}}));
}
