/*
 * Declares a layout group whose children share one cell size, whatever size they would ask for
 * themselves. The settings live here as plain fields and are handed over as one GridSettings
 * value, so the grid arithmetic needs no access to nodes. The enums come from GridSettings and are
 * only renamed here, so both sides use the same types.
 */
#pragma once

#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutMath.h"

namespace Quorlin::Stage {

/// Children in equal cells, filled row by row (or column by column) from a start corner; the
/// number of columns or rows may be fixed.
class GridLayoutGroup : public LayoutGroup {
    STAGE_COMPONENT(GridLayoutGroup)

public:
    using Corner = GridSettings::Corner;
    using Axis = GridSettings::StartAxis;
    using Constraint = GridSettings::Constraint;

    glm::vec2 CellSize() const { return _cellSize; }
    // Unlike the padding setter of the base class, the grid setters mark a rebuild even when the
    // value is unchanged.
    void SetCellSize(glm::vec2 size);
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing);
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint, int count);
    int ConstraintCount() const { return _constraintCount; }

    void SetLayout(int axis) override;
    LayoutSizes LayoutSizesOn(int axis) override;
    void Bind(Core::Fields& fields) override;

private:
    // A fresh copy is built at each call, so it cannot go out of date.
    GridSettings Settings() const;

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::GridSettings::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
ENUM_NAMES(Quorlin::Stage::GridSettings::StartAxis, Horizontal, Vertical);
ENUM_NAMES(Quorlin::Stage::GridSettings::Constraint, Flexible, FixedColumnCount, FixedRowCount);
