#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "stage/render/Drawable.h"

namespace Quorlin::Stage {

/// Limits what its children draw to the shape of the graphic on the same node (a stencil);
/// the graphic itself is drawn only when showMaskGraphic is set. For the pointer the shape is
/// the node's rectangle.
class Mask : public Drawable {
    STAGE_COMPONENT(Mask)

public:
    Mask();
    ~Mask() override;
    void Draw(DrawList& list) override;
    void EndDraw(DrawList& list) override;

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    /// Whether every mask and rectangle clip above the node (its own included) lets a world
    /// point through.
    static bool ClipAllows(const Node& node, glm::vec3 world);
    /// Changes whenever a mask is made, switched on or off, or destroyed: graphics that
    /// remember whether they lie inside one look again.
    static std::uint64_t Version();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnabledChanged() override;

    void Bind(Core::Fields& fields) override;

private:
    bool _showMaskGraphic = true;
    bool _pushed = false;
};

/// Clips its children to its rectangle, without a stencil; cheaper than a Mask for scroll views.
class RectMask2D : public Drawable {
    STAGE_COMPONENT(RectMask2D)

public:
    RectMask2D() { SetWrapsChildren(true); }
    void Draw(DrawList& list) override;
    void EndDraw(DrawList& list) override { list.PopClip(); }
};

}  // namespace Quorlin::Stage
