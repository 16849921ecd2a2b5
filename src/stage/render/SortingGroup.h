#pragma once

#include <string>

#include "stage/render/Drawable.h"

namespace Quorlin::Stage {

/// Sorts its node's whole subtree as one item at its own layer and order; inside, the subtree's
/// draws sort among themselves. Sprite masks act only within their group.
class SortingGroup : public Drawable {
    STAGE_COMPONENT(SortingGroup)
public:
    SortingGroup() { SetWrapsChildren(true); }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    void Bind(Core::Fields& fields) override;
    void Draw(DrawList& list) override;
    void EndDraw(DrawList& list) override;

private:
    std::string _sortingLayer = "Default";
    int _layerValue = 0;
    int _layerVersion = 0;
    int _order = 0;
};

}  // namespace Quorlin::Stage
