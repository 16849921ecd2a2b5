#pragma once

#include <glm/vec3.hpp>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Limits what its children draw to the shape of the graphic on the same node (a stencil);
/// the graphic itself is drawn only when showMaskGraphic is set. For the pointer the shape is
/// the node's rectangle.
class Mask : public Component {
    STAGE_COMPONENT(Mask)

public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    /// Whether every mask and rectangle clip above the node (its own included) lets a world
    /// point through.
    static bool ClipAllows(const Node& node, glm::vec3 world);

    void Bind(Core::Fields& fields) override;

private:
    bool _showMaskGraphic = true;
};

/// Clips its children to its rectangle, without a stencil; cheaper than a Mask for scroll views.
class RectMask2D : public Component {
    STAGE_COMPONENT(RectMask2D)
};

}  // namespace Quorlin::Stage
