#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "base/Callback.h"
#include "base/fields/Fields.h"
#include "stage/canvas/graphics/UIMesh.h"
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
    /// The combined alpha of the canvas groups over the node, remembered until the node or a
    /// parent moves in the tree or any canvas group changes.
    float GroupAlpha() const;
    /// The node's rectangle, or an empty one without a RectTransform.
    Rect LocalRect() const;

    /// Whether a world point hits this graphic: inside its rectangle and inside every mask above.
    virtual bool HitTest(glm::vec3 world) const;
    /// Builds the triangles to draw in the node's local space.
    virtual void BuildMesh(UIMesh& mesh) { (void)mesh; }
    /// The triangles as drawn, in the node's local space: built again only when something that
    /// shapes them changed (the graphic's settings, its rectangle, its draw colour, or what it looks
    /// up by name).
    const UIMesh& CurrentMesh();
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
    bool FadesWithGroups() const override { return true; }
    /// Marks the mesh as stale.
    void SetVerticesDirty() { _meshDirty = true; }
    bool MeshDirty() const { return _meshDirty; }
    void ClearMeshDirty() { _meshDirty = false; }

    void Bind(Core::Fields& fields) override;
    void OnRectChanged() override { SetVerticesDirty(); }
    /// A graphic needs a rectangle; one is added when the node has none.
    void OnCreated() override;

protected:
    /// Asked before the mesh is reused: a graphic whose shape depends on something it looks up
    /// marks its vertices dirty here when the answer changed.
    virtual void RefreshMeshInputs() {}
    /// Adds the current mesh to the list in world space. The world vertices are kept while
    /// neither the mesh, the node's transform nor the grey amount changes.
    void DrawCurrentMesh(DrawList& list, const DrawState& state, float grey);

    Core::Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
    Core::Callback<bool(glm::vec2)> _raycastFilter;
    bool _meshDirty = true;
    Shared<ShaderMaterial> _material;
    // The shader a template names ("shader"); a material set in code leaves it as it is.
    std::string _shader;
    float _disabledGrey = 0.0f;
    float _disabledAlpha = 1.0f;

private:
    // The mesh and what it was built from.
    UIMesh _mesh;
    bool _meshBuilt = false;
    Core::Color _meshColor;
    Rect _meshRect;
    // The mesh in world space, and the transform and grey it was placed with.
    struct Placed {
        bool valid = false;
        glm::mat4 toWorld{1.0f};
        std::uint8_t grey = 0;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    Placed _placed;
    // What GroupAlpha found, and the versions it was found at.
    mutable float _groupAlpha = 1.0f;
    mutable std::uint64_t _groupTransformVersion = 0;
    mutable std::uint64_t _groupVersion = 0;
    // What InsideMask found, and the versions it was found at.
    mutable bool _maskKnown = false;
    mutable bool _insideMask = false;
    mutable std::uint64_t _maskTransformVersion = 0;
    mutable std::uint64_t _maskVersion = 0;
    mutable Ref<Mask> _mask;
};

}  // namespace Quorlin::Stage
