/*
 * Limits drawing and pointer hits to the area of a node above. A Mask opens a draw group and
 * stencils its graphic's quads, a RectMask2D pushes a clip rectangle, and EndDraw undoes either
 * after the children. Mask also keeps a shared counter that graphics compare to learn when their
 * remembered mask may be out of date; rectangle clips leave it alone, as that search looks for a
 * Mask only.
 */
#include "stage/canvas/graphics/Mask.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

namespace Quorlin::Stage {

STAGE_REGISTER(Mask);
STAGE_REGISTER(RectMask2D);

namespace {

std::uint64_t& MaskVersion() {
    static std::uint64_t version = 1;
    return version;
}

}  // namespace

Mask::Mask() {
    SetWrapsChildren(true);
    ++MaskVersion();
}

Mask::~Mask() { ++MaskVersion(); }

std::uint64_t Mask::Version() { return MaskVersion(); }

void Mask::OnEnable() { ++MaskVersion(); }

void Mask::OnDisable() { ++MaskVersion(); }

void Mask::OnDestroy() { ++MaskVersion(); }

void Mask::OnEnabledChanged() { ++MaskVersion(); }

bool Mask::ClipAllows(const Node& node, glm::vec3 world) {
    // Each clipping node on the way up must contain the point, so nested clips let through only
    // their overlap. A clipping node without a rectangle limits nothing.
    for (const Node* at = &node; at; at = at->ParentNode()) {
        bool clips = false;
        for (const auto& component : at->Components()) {
            if (!component->Enabled() || component->IsDestroyed()) continue;
            if (dynamic_cast<Mask*>(component.Get()) || dynamic_cast<RectMask2D*>(component.Get())) clips = true;
        }
        if (!clips) continue;
        auto rect = at->GetComponent<RectTransform>();
        if (rect && !rect->ContainsWorldPoint(world)) return false;
    }
    return true;
}

void Mask::Draw(DrawList& list) {
    // The children stencil against the shape of the graphic on this node, drawn into a group
    // of their own so the stencil stays theirs.
    list.PushGroup(SortKey{});
    // Set before the early returns below, so EndDraw closes the group even when no mask quads were
    // added.
    _pushed = true;
    auto graphic = GetNode().GetComponent<Graphic>();
    if (!graphic || !graphic->Enabled()) return;
    const UIMesh& mesh = graphic->CurrentMesh();
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    // Meshes of quads (simple and sliced shapes) turn straight into mask quads.
    const std::size_t quads = mesh.vertices.size() / 4;
    // Four vertices and six indices make a quad: 36 vertices give 9 quads, which must come with 54
    // indices.
    if (quads == 0 || mesh.indices.size() != quads * 6) return;
    Vertex* out = list.AddMaskQuads(graphic->MainTexture(), quads);
    for (std::size_t q = 0; q < quads; ++q) {
        // Mesh quads run lower-left, upper-left, upper-right, lower-right; mask quads go
        // lower-left, lower-right, upper-right, upper-left.
        const int order[4] = {0, 3, 2, 1};
        for (int corner = 0; corner < 4; ++corner) {
            const UIVertex& v = mesh.vertices[q * 4 + order[corner]];
            const glm::vec4 world = toWorld * glm::vec4(v.position, 0.0f, 1.0f);
            Vertex& o = out[q * 4 + corner];
            o.x = world.x;
            o.y = world.y;
            o.u = v.uv.x;
            o.v = v.uv.y;
            // Opaque white, so the graphic's tint and fading do not alter the mask.
            o.color = 0xFFFFFFFFu;
            o.grey = 1;  // alpha cutoff
        }
    }
}

void Mask::EndDraw(DrawList& list) {
    if (_pushed) list.PopGroup();
    _pushed = false;
}

void RectMask2D::Draw(DrawList& list) {
    auto rect = GetNode().GetComponent<RectTransform>();
    if (!rect) {
        // EndDraw pops a clip in any case, so one must be pushed here too; this one spans -1e9 to
        // 1e9 on both axes.
        list.PushClip({-1e9f, -1e9f, 2e9f, 2e9f});
        return;
    }
    // The clip is the upright box around the corners: a 100 by 100 square turned by 45 degrees
    // clips to about 141 by 141.
    glm::vec2 min{1e30f}, max{-1e30f};
    for (const glm::vec3& corner : rect->WorldCorners()) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    list.PushClip(Rect::FromMinMax(min, max));
}

void Mask::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _showMaskGraphic);
}

}  // namespace Quorlin::Stage
