/*
 * Stores the layout overrides of a node and marks it for a rebuild when one really changes or when
 * they are loaded.
 */
#include "stage/canvas/layout/LayoutElement.h"

#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == _ignoreLayout) return;
    _ignoreLayout = ignore;
    Changed();
}

// The field is a reference to one of the members, so all six length setters share the same test
// and notification.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    Changed();
}

void LayoutElement::Changed() {
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

void LayoutElement::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth,
           _flexibleHeight);
    if (fields.Reading()) Changed();
}

}  // namespace Quorlin::Stage
