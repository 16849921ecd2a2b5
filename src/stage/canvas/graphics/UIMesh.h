#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "base/fields/Fields.h"
#include "stage/canvas/Rect.h"

namespace Quorlin::Stage {

/// One corner of a canvas triangle: a position in the node's rectangle space, a texture
/// coordinate and a colour.
struct UIVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Core::Color color;
};

/// What a sprite gives a canvas image: its size in canvas units, where it lies in its page
/// (texture coordinates) and its nine-slice border in canvas units (left, bottom, right, top).
struct SpriteFrame {
    glm::vec2 size{0.0f};
    Rect uv{0, 0, 1, 1};
    glm::vec4 border{0.0f};
    const void* texture = nullptr;  ///< the renderer's page, opaque here
    bool operator==(const SpriteFrame&) const = default;
};

/// The triangles a graphic draws, in its node's local space.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddQuad(const Rect& position, const Rect& uv, Core::Color color);
    /// A convex polygon as a fan around its first vertex.
    void AddFan(const std::vector<UIVertex>& polygon);
    /// Total area of the triangles (tests and checks).
    float Area() const;
};

/// How an image fills its rectangle.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// The shapes of the image types; all pure, for the image and the tests.
namespace ImageMesh {

void Simple(UIMesh& mesh, const Rect& rect, const Rect& uv, Core::Color color);
/// Nine slices; the corners keep their size and shrink together when the rectangle is smaller.
void Sliced(UIMesh& mesh, const Rect& rect, const SpriteFrame& sprite, Core::Color color, bool fillCenter);
/// The sprite repeated at its own size from the bottom-left, the last row and column cut.
void Tiled(UIMesh& mesh, const Rect& rect, const SpriteFrame& sprite, Core::Color color);
/// A part of the rectangle: horizontal (origin 0 left, 1 right), vertical (0 bottom, 1 top) or
/// radial around the centre (origin 0 bottom, 1 right, 2 top, 3 left).
void Filled(UIMesh& mesh, const Rect& rect, const Rect& uv, Core::Color color, FillMethod method, int origin,
            float amount, bool clockwise);
/// The largest rectangle of the sprite's aspect inside `rect`, centred.
Rect PreserveAspect(const Rect& rect, glm::vec2 spriteSize);

}  // namespace ImageMesh

}  // namespace Quorlin::Stage
