/*
 * Turns a graphic's settings into triangles and adds them to the draw list, redoing as little as
 * it can each frame. Draw picks texture, mask state, material and grey, then DrawCurrentMesh takes
 * the local mesh from CurrentMesh and places it in the world. Three kinds of result are kept: the
 * mesh with the colour and rectangle it was built from, the world vertices with their transform
 * and grey, and the answers about groups and masks above with the version counters they were found
 * at. A setter that shapes the mesh has to mark it dirty, or the old triangles are drawn again.
 */
#include "stage/canvas/graphics/Graphic.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Mask.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "stage/scene/TypeSlots.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

namespace Quorlin::Stage {

void Graphic::SetColor(Core::Color color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    Core::Color color = _color;
    color.a = alpha;
    SetColor(color);
}

Core::Color Graphic::DrawColor() const {
    Core::Color color = _color;
    // The three alphas multiply: a colour alpha of 0.8 under groups at 0.5 with a disabled factor
    // of 0.5 draws at 0.2. The stored colour keeps its 0.8.
    color.a *= GroupAlpha() * _disabledAlpha;
    return color;
}

float Graphic::GroupAlpha() const {
    // As with InsideMask: a parent moved into or out of the tree changes this node's transform
    // version, and canvas groups count their own changes.
    const std::uint64_t transformVersion = GetNode().TransformVersion();
    if (transformVersion != _groupTransformVersion || CanvasGroup::Version() != _groupVersion) {
        _groupAlpha = CanvasGroup::AlphaAt(GetNode());
        _groupTransformVersion = transformVersion;
        _groupVersion = CanvasGroup::Version();
    }
    return _groupAlpha;
}

void Graphic::SetDisabledLook(float grey, float alpha) {
    if (grey == _disabledGrey && alpha == _disabledAlpha) return;
    _disabledGrey = grey;
    _disabledAlpha = alpha;
    SetVerticesDirty();
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = FindComponent<RectTransform>(GetNode());
    return rect ? rect->GetRect() : Rect{};
}

bool Graphic::HitTest(glm::vec3 world) const {
    auto rect = GetNode().GetComponent<RectTransform>();
    return rect && rect->ContainsWorldPoint(world) && Mask::ClipAllows(GetNode(), world);
}

bool Graphic::InsideMask() const {
    // Walking every parent of every graphic each frame adds up; the answer changes only when
    // the tree above or a mask does. A parent moved into or out of the tree changes this
    // node's transform version; masks count their own changes.
    const std::uint64_t transformVersion = GetNode().TransformVersion();
    // A remembered mask is also checked directly, so one that is destroyed or switched off is
    // never relied on. An answer of "not inside" has no mask to check and rests on the two
    // versions.
    const bool maskStillOn = !_insideMask || (_mask && _mask->Enabled() && !_mask->IsDestroyed());
    if (_maskKnown && maskStillOn && transformVersion == _maskTransformVersion && Mask::Version() == _maskVersion)
        return _insideMask;
    _mask = {};
    // Starts at the parent, so a mask on this very node does not count: there the graphic supplies
    // the mask's shape. The nearest enabled mask ends the walk.
    for (auto node = GetNode().Parent(); node && !_mask; node = node->Parent()) {
        auto mask = node->GetComponent<Mask>();
        if (mask && mask->Enabled()) _mask = mask;
    }
    _insideMask = static_cast<bool>(_mask);
    _maskKnown = true;
    _maskTransformVersion = transformVersion;
    _maskVersion = Mask::Version();
    return _insideMask;
}

const UIMesh& Graphic::CurrentMesh() {
    // Has to run before the test below, as an override may mark the mesh dirty here.
    RefreshMeshInputs();
    const Core::Color color = DrawColor();
    const Rect rect = LocalRect();
    // Colour and rectangle are compared as well as the flag, because a canvas group can change the
    // draw colour without marking this graphic dirty.
    if (_meshBuilt && !_meshDirty && color == _meshColor && rect == _meshRect) return _mesh;
    _mesh.Clear();
    BuildMesh(_mesh);
    ClearMeshDirty();
    _meshBuilt = true;
    _meshColor = color;
    _meshRect = rect;
    // The transform and grey may be unchanged, so the new mesh itself must force the world
    // vertices to be made again.
    _placed.valid = false;
    return _mesh;
}

void Graphic::DrawCurrentMesh(DrawList& list, const DrawState& state, float grey) {
    const UIMesh& mesh = CurrentMesh();
    if (mesh.indices.empty()) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    // Grey is compared as the byte that is drawn, so changes too small to alter it place nothing
    // again: 0.5 becomes 127.5 and rounds to 128.
    const auto greyByte = static_cast<std::uint8_t>(std::lround(std::clamp(grey, 0.0f, 1.0f) * 255.0f));
    if (!_placed.valid || toWorld != _placed.toWorld || greyByte != _placed.grey) {
        _placed.vertices.clear();
        _placed.vertices.reserve(mesh.vertices.size());
        for (const UIVertex& v : mesh.vertices) {
            const glm::vec4 world = toWorld * glm::vec4(v.position, 0.0f, 1.0f);
            Vertex out;
            out.x = world.x;
            out.y = world.y;
            out.u = v.uv.x;
            out.v = v.uv.y;
            out.color = PackColor({v.color.r, v.color.g, v.color.b, v.color.a});
            out.grey = greyByte;
            _placed.vertices.push_back(out);
        }
        _placed.indices.assign(mesh.indices.begin(), mesh.indices.end());
        _placed.toWorld = toWorld;
        _placed.grey = greyByte;
        _placed.valid = true;
    }
    // Draw lists take 16-bit indices: split large meshes on whole triangles.
    constexpr std::size_t Limit = 65535;
    const auto& vertices = _placed.vertices;
    if (vertices.size() <= Limit) {
        list.AddMesh(state, SortKey{}, vertices, _placed.indices);
        return;
    }
    // Each triangle goes out as a small mesh with its own three vertices, so its indices are just
    // 0 to 2. The corners are looked up through the mesh's own indices, as the 16-bit copies could
    // wrap at this size.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex triangle[3] = {vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]],
                                    vertices[mesh.indices[i + 2]]};
        const std::uint16_t order[3] = {0, 1, 2};
        list.AddMesh(state, SortKey{}, triangle, order);
    }
}

void Graphic::Draw(DrawList& list) {
    if (auto* mask = FindComponent<Mask>(GetNode()); mask && mask->Enabled() && !mask->ShowMaskGraphic()) return;
    DrawState state;
    state.texture = MainTexture();
    state.mask = InsideMask() ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
    if (_material && _material->ShaderName() == ShaderMaterial::CutoutShader) state.material = Material::Cutout;
    // The strongest grey wins and they do not add up: 0.2 of its own, 0.5 from the material and
    // 0.3 from the disabled look give 0.5.
    const float grey = std::max(_material ? std::max(Grey(), _material->GreyAmount()) : Grey(), _disabledGrey);
    DrawCurrentMesh(list, state, grey);
}

void Graphic::SetMaterial(Shared<ShaderMaterial> material) {
    _material = std::move(material);
    SetVerticesDirty();
}

void Graphic::OnCreated() {
    if (!GetNode().GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
}

void Graphic::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _color, _raycastTarget, _shader);
    if (!fields.Reading()) return;
    // A material that already has the named shader is kept, along with whatever was set on it. An
    // unknown name reports an error and leaves the graphic without a material.
    if (!_shader.empty() && (!_material || _material->ShaderName() != _shader)) {
        auto material = ShaderMaterial::Create(_shader);
        if (!material) fields.Error("shader", "no shader of that name");
        _material = std::move(material);
    }
    SetVerticesDirty();
}

}  // namespace Quorlin::Stage
