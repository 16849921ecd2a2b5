/*
 * Sets a node's own rectangle, one axis at a time, to the minimum or preferred length
 * LayoutRebuilder reports for it; a new setting, loading or enabling just marks the node for a
 * rebuild, and the size itself changes in Fit.
 */
#include "stage/canvas/layout/ContentSizeFitter.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(ContentSizeFitter);

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _horizontalFit = horizontal;
    _verticalFit = vertical;
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    auto rect = GetNode().GetComponent<RectTransform>();
    if (!rect) return;
    const LayoutSizes sizes = LayoutRebuilder::SizesOf(GetNode(), axis);
    rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _horizontalFit, _verticalFit);
    // OnEnable is reused because marking the node is all that loaded values need.
    if (fields.Reading()) OnEnable();
}

void ContentSizeFitter::OnEnable() {
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

}  // namespace Quorlin::Stage
