/*
 * Brackets a subtree's draws in the draw list: Draw opens a group under this component's sort key
 * and EndDraw closes it, so the two calls must stay paired. The numeric layer is cached until the
 * layer list's version changes.
 */
#include "stage/render/SortingGroup.h"

#include "stage/render/SortingLayers.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SortingGroup);

void SortingGroup::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
    // The list's version starts at 1 and rises, so 0 forces a lookup at the next Draw.
    _layerVersion = 0;
}

void SortingGroup::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    Core::Field(fields, "sortingLayer", _sortingLayer);
    Core::Field(fields, "sortingOrder", _order);
    if (fields.Reading()) _layerVersion = 0;
}

void SortingGroup::Draw(DrawList& list) {
    if (_layerVersion != SortingLayers::Version()) {
        _layerValue = SortingLayers::ValueOf(_sortingLayer);
        _layerVersion = SortingLayers::Version();
    }
    list.PushGroup(SortKey{_layerValue, _order});
}

void SortingGroup::EndDraw(DrawList& list) { list.PopGroup(); }

}  // namespace Quorlin::Stage
