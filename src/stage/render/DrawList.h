#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "base/Enum.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

class Camera;
class Texture;

/// How a draw is shaded and blended. All blending is premultiplied.
enum class Material : std::uint8_t {
    Sprite,     ///< texture x tint, with a grey amount; sprites and UI images
    Additive,   ///< as Sprite but added to what is below (glows, sparkles)
    Text,       ///< a single-channel coverage texture x tint (glyphs and their outlines)
    MaskWrite,  ///< writes the sprite's shape into the stencil; draws no colour
    Cutout,     ///< the tint where the texture is clear: what the texture shows is cut out of it
};

/// Whether a draw is limited by the sprite masks of its sorting group.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// One vertex in world units. Colour is straight RGBA8 (the shader premultiplies);
/// `grey` is the desaturation amount 0..255 (for MaskWrite: the alpha cutoff 0..255).
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint32_t color = 0xFFFFFFFFu;  ///< bytes r, g, b, a in memory order
    std::uint8_t grey = 0;
    std::uint8_t pad[3] = {0, 0, 0};
};
static_assert(sizeof(Vertex) == 24);

/// Packs a colour given as 0..1 floats into Vertex::color.
std::uint32_t PackColor(glm::vec4 rgba);

/// Where a draw sits in its sorting group: sorting layer value, then order in layer.
/// Ties keep hierarchy (submission) order.
struct SortKey {
    int layer = 0;
    int order = 0;
};

/// State shared by the vertices of one draw. Changing texture, material, clip or mask between
/// neighbouring draws starts a new batch; colour, uv and grey never do.
struct DrawState {
    const Texture* texture = nullptr;  ///< null draws plain white
    Material material = Material::Sprite;
    MaskInteraction mask = MaskInteraction::None;
};

/// The frame's list of draws for one camera. Drawables add to it during traversal; the renderer
/// then sorts it by (group keys, sort key, hierarchy order) and merges neighbours into batches.
///
///     Vertex* v = list.AddQuads(state, key, 1);   // four vertices: lower-left, lower-right, upper-right, upper-left
///     WriteQuad(v, corners, uv, colour);
class DrawList {
public:
    DrawList();

    /// Room for `count` quads (4 vertices each, in lower-left, lower-right, upper-right, upper-left
    /// order) drawn as one item. The pointer is valid until the next call that adds.
    Vertex* AddQuads(const DrawState& state, SortKey key, std::size_t count);
    /// A triangle mesh; indices are relative to `vertices`.
    void AddMesh(const DrawState& state, SortKey key, std::span<const Vertex> vertices,
                 std::span<const std::uint16_t> indices);
    /// A sprite mask's shape: stencils the VisibleInside/Outside draws of the current sorting group.
    Vertex* AddMaskQuads(const Texture* texture, std::size_t count);

    /// Everything added until PopGroup sorts as one item at `key` (sorting groups, canvases).
    void PushGroup(SortKey key);
    void PopGroup();
    /// Draws added until PopClip are cut to this world rectangle (intersected with any outer clip).
    void PushClip(Rect worldRect);
    void PopClip();

    /// The camera being drawn (culling, screen size); null outside a render pass.
    const Camera* GetCamera() const { return _camera; }
    /// The camera's view-projection matrix (world to clip space).
    const glm::mat4& ViewProjection() const { return _viewProjection; }
    /// The height of one screen pixel in world units (for pixel snapping and text sizes).
    float WorldPerPixel() const { return _worldPerPixel; }

    // Renderer side.
    struct Item {
        std::uint32_t firstVertex, vertexCount;
        std::uint32_t firstIndex, indexCount;  ///< 0 indices: quads
        std::uint32_t group;                   ///< index into groups (0 = the root)
        std::uint32_t sequence;                ///< hierarchy order
        SortKey key;
        std::int32_t clip;  ///< index into clips, -1 = none
        DrawState state;
        std::uint8_t maskWrite;
    };
    struct Group {
        std::uint32_t parent;
        std::uint32_t sequence;
        std::uint32_t depth;
        SortKey key;
        bool hasMask;
    };
    void Begin(const Camera* camera, const glm::mat4& viewProjection, float worldPerPixel);
    void Clear();
    std::span<const Item> Items() const { return _items; }
    std::span<const Group> Groups() const { return _groups; }
    std::span<const Rect> Clips() const { return _clips; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint16_t> Indices() const { return _indices; }

private:
    Item& NewItem(const DrawState& state, SortKey key, std::size_t vertexCount);

    const Camera* _camera = nullptr;
    glm::mat4 _viewProjection{1.0f};
    float _worldPerPixel = 1.0f;
    std::uint32_t _sequence = 0;
    std::vector<Item> _items;
    std::vector<Group> _groups;
    std::vector<std::uint32_t> _groupStack;
    std::vector<Rect> _clips;
    std::vector<std::int32_t> _clipStack;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

/// Writes one quad from its four corners (lower-left, lower-right, upper-right, upper-left),
/// a uv rectangle (lower-left uv in xy, upper-right uv in zw), a packed colour and a grey amount.
inline void WriteQuad(Vertex* out, const glm::vec2 (&corners)[4], glm::vec4 uv, std::uint32_t color,
                      std::uint8_t grey = 0) {
    const float us[4] = {uv.x, uv.z, uv.z, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.w, uv.w};
    for (int i = 0; i < 4; ++i) {
        out[i].x = corners[i].x;
        out[i].y = corners[i].y;
        out[i].u = us[i];
        out[i].v = vs[i];
        out[i].color = color;
        out[i].grey = grey;
    }
}

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Material, Sprite, Additive, Text, MaskWrite);
ENUM_NAMES(Quorlin::Stage::MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
