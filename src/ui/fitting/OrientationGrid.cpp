/*
 * Picks how many rows or columns a grid has from the screen's orientation and, for fixed-row
 * grids, from the number of children showing. Enabling, a new screen size and SetOneLine all lead
 * to Apply, which works the count out afresh from the remembered portrait count. Adding, showing
 * or hiding a child does not trigger it.
 */
#include "ui/fitting/OrientationGrid.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(OrientationGrid);

void OrientationGrid::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _landscapeCount, _oneLineUpTo);
}

void OrientationGrid::OnEnable() { Apply(); }

void OrientationGrid::OnLateUpdate() {
    if (Stage::ScreenMetrics::Size() != _appliedSize) Apply();
}

void OrientationGrid::SetOneLine(bool oneLine) {
    _oneLine = oneLine;
    Apply();
}

void OrientationGrid::Apply() {
    auto grid = GetNode().GetComponent<Stage::GridLayoutGroup>();
    if (!grid) return;
    // The template's count is taken before this changes it: it is the portrait one.
    if (!_captured) {
        _portraitCount = grid->ConstraintCount();
        _captured = true;
    }
    _appliedSize = Stage::ScreenMetrics::Size();
    // A landscape count of 0 or less means none is set, so the portrait count serves both
    // orientations.
    int count = Core::ScreenUtil::IsVertical() || _landscapeCount <= 0 ? _portraitCount : _landscapeCount;
    if (grid->GetConstraint() == Stage::GridLayoutGroup::Constraint::FixedRowCount) {
        int shown = 0;
        // Inactive children are left out: with `_oneLineUpTo` 2, three children of which one is
        // inactive give 2, hence one row.
        for (const auto& child : GetNode().Children())
            if (child && child->ActiveSelf()) ++shown;
        if (_oneLine || (_oneLineUpTo > 0 && shown <= _oneLineUpTo)) count = 1;
    }
    if (count != grid->ConstraintCount()) grid->SetConstraint(grid->GetConstraint(), count);
}

}  // namespace Quorlin::Game
