#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Fields.h"
#include "stage/canvas/UIMesh.h"
#include "stage/render/Drawable.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

class Mask;
class RectTransform;
class ShaderMaterial;

/// The base of everything a canvas draws: a colour, and whether the pointer can hit it. A
/// graphic with alpha 0 is still hit (an invisible button takes taps); switch raycastTarget off
/// to let taps through.
class Graphic : public Drawable {
public:
    Core::Color Color() const { return _color; }
    void SetColor(Core::Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha);
    /// Tweens of the colour and of its alpha alone; owned by this graphic.
    Tween DOColor(Core::Color to, float duration);
    Tween DOFade(float to, float duration);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// A filter that may let a pointer through at a screen point inside the rectangle (a dimmer
    /// with holes): false passes the point on to what lies below.
    void SetRaycastFilter(Core::Callback<bool(glm::vec2)> filter) { _raycastFilter = std::move(filter); }
    /// Whether the filter, if any, catches the pointer at a screen point.
    bool IsRaycastLocationValid(glm::vec2 screen) const { return !_raycastFilter || _raycastFilter(screen); }
    /// Colour with the alpha of the canvas groups above multiplied in.
    Core::Color DrawColor() const;
    /// The node's rectangle, or an empty one without a RectTransform.
    Rect LocalRect() const;

    /// Whether a world point hits this graphic: inside its rectangle and inside every mask above.
    virtual bool HitTest(glm::vec3 world) const;
    /// Builds the triangles to draw in the node's local space.
    virtual void BuildMesh(UIMesh& mesh) { (void)mesh; }
    /// The texture the mesh samples; null draws plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    /// Desaturation, 0 to 1.
    virtual float Grey() const { return 0.0f; }
    /// The disabled look a control above lays over the graphic: a grey amount and an alpha factor.
    void SetDisabledLook(float grey, float alpha);
    float DisabledGrey() const { return _disabledGrey; }
    float DisabledAlpha() const { return _disabledAlpha; }
    /// A material of a named shader to draw with (the grey-out effect, the cut-out of a dimming
    /// layer; a template names it with "shader"); none draws as usual.
    const Shared<ShaderMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(Shared<ShaderMaterial> material);
    /// The material the graphic is drawn with: its own, as nothing substitutes a copy.
    const Shared<ShaderMaterial>& MaterialForRendering() const { return _material; }
    /// Adds the mesh, in world space, to the frame's draw list.
    void Draw(DrawList& list) override;
    /// Whether a Mask above the node limits its drawing. Remembered until the node or a parent
    /// moves in the tree (its transform version changes) or any mask comes, goes or is switched.
    bool InsideMask() const;
    /// Marks the mesh as stale.
    bool FadesWithGroups() const override { return true; }
    void SetVerticesDirty() { _meshDirty = true; }
    bool MeshDirty() const { return _meshDirty; }
    void ClearMeshDirty() { _meshDirty = false; }

    void Bind(Core::Fields& fields) override;
    void OnRectChanged() override { SetVerticesDirty(); }
    /// A graphic needs a rectangle; one is added when the node has none.
    void OnCreated() override;

protected:
    Core::Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
    Core::Callback<bool(glm::vec2)> _raycastFilter;
    bool _meshDirty = true;
    UIMesh _mesh;  // kept to reuse its storage
    Shared<ShaderMaterial> _material;
    // The shader a template names ("shader"); a material set in code leaves it as it is.
    std::string _shader;
    float _disabledGrey = 0.0f;
    float _disabledAlpha = 1.0f;

private:
    // What InsideMask found, and the versions it was found at.
    mutable bool _maskKnown = false;
    mutable bool _insideMask = false;
    mutable std::uint64_t _maskTransformVersion = 0;
    mutable std::uint64_t _maskVersion = 0;
    mutable Ref<Mask> _mask;
};

/// Moves a mesh from a node's local space into draw-list vertices.
void AppendMesh(DrawList& list, const DrawState& state, const UIMesh& mesh, const glm::mat4& localToWorld, float grey);

}  // namespace Quorlin::Stage
