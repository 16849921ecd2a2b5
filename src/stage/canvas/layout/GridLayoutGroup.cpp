/*
 * Places a node's children in equal cells. The class gathers its fields into a GridSettings and
 * leaves the arithmetic to LayoutGrid and GridSizes, then applies the result to the children one
 * axis at a time. Each setter, and loading, marks the node for a rebuild.
 */
#include "stage/canvas/layout/GridLayoutGroup.h"

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(GridLayoutGroup);

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    _cellSize = size;
    Changed();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    _spacing = spacing;
    Changed();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    Changed();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    Changed();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = count;
    Changed();
}

GridSettings GridLayoutGroup::Settings() const {
    GridSettings grid;
    grid.cellSize = _cellSize;
    grid.spacing = _spacing;
    // The padding vector is ordered left, right, top, bottom.
    grid.padLeft = _padding.x;
    grid.padRight = _padding.y;
    grid.padTop = _padding.z;
    grid.padBottom = _padding.w;
    grid.alignment = {AlignmentOn(0), AlignmentOn(1)};
    grid.startCorner = _startCorner;
    grid.startAxis = _startAxis;
    grid.constraint = _constraint;
    grid.constraintCount = _constraintCount;
    return grid;
}

void GridLayoutGroup::SetLayout(int axis) {
    auto self = GetNode().GetComponent<RectTransform>();
    if (!self) return;
    const auto children = LayoutChildren();
    // The insets cover both axes, but a call applies only the one asked for, so placing children
    // fully takes a call for each axis. They are matched to the children by index.
    const auto insets = LayoutGrid(Settings(), self->Size(), static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetInsetAndSizeFromParentEdge(axis, insets[i][axis], _cellSize[axis]);
}

LayoutSizes GridLayoutGroup::LayoutSizesOn(int axis) {
    auto self = GetNode().GetComponent<RectTransform>();
    // The width is passed for either axis, or 0 when the node has no RectTransform.
    return GridSizes(Settings(), axis, static_cast<int>(LayoutChildren().size()), self ? self->Size().x : 0.0f);
}

void GridLayoutGroup::Bind(Core::Fields& fields) {
    LayoutGroup::Bind(fields);
    FIELDS(fields, _cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount);
    if (fields.Reading()) Changed();
}

}  // namespace Quorlin::Stage
