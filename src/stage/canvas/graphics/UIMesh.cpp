/*
 * Builds the triangles for the ways an image can fill its rectangle: stretched, nine-sliced, tiled
 * or partly filled. Each shape works out positions together with matching texture coordinates and
 * ends in AddQuad or AddFan, which append to the mesh. Nothing here clears the mesh, so shapes can
 * be combined and a caller that wants a fresh one clears it first. Cases that need no special
 * geometry, such as a full radial fill or a sprite without a size, fall back to Simple.
 */
#include "stage/canvas/graphics/UIMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Quorlin::Stage {

namespace {

constexpr float MeshPi = 3.14159265358979f;
/// A guard against a tiny sprite tiled over a huge rectangle.
constexpr int MaxTiles = 4096;

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// Maps a point in the rectangle to the same relative place in the texture area: 50 units into a
// width of 200 is a quarter of the way across uv. An empty rectangle gives the lower uv corner
// instead of dividing by zero.
glm::vec2 UvAt(const Rect& rect, const Rect& uv, glm::vec2 p) {
    const glm::vec2 t = rect.width > 0 && rect.height > 0 ? (p - rect.Min()) / rect.Size() : glm::vec2(0.0f);
    return Lerp(uv.Min(), uv.Max(), t);
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace

void UIMesh::AddQuad(const Rect& p, const Rect& uv, Core::Color color) {
    // Empty and inverted rectangles add nothing. Sliced relies on this for borders of zero width,
    // whose cells have no area.
    if (p.width <= 0 || p.height <= 0) return;
    // Indices count from the vertices already present, so it must be read before the new ones are
    // added.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{p.x, p.y}, {uv.x, uv.y}, color});
    vertices.push_back({{p.x, p.y + p.height}, {uv.x, uv.y + uv.height}, color});
    vertices.push_back({{p.x + p.width, p.y + p.height}, {uv.x + uv.width, uv.y + uv.height}, color});
    vertices.push_back({{p.x + p.width, p.y}, {uv.x + uv.width, uv.y}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

// A polygon of n points gives n - 2 triangles that share the first point: five points give
// (0,1,2), (0,2,3) and (0,3,4). Fewer than three points add nothing.
void UIMesh::AddFan(const std::vector<UIVertex>& polygon) {
    if (polygon.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

float UIMesh::Area() const {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                        c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges; the absolute value makes winding irrelevant.
        // Triangles that overlap are each counted in full.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

namespace ImageMesh {

void Simple(UIMesh& mesh, const Rect& rect, const Rect& uv, Core::Color color) { mesh.AddQuad(rect, uv, color); }

void Sliced(UIMesh& mesh, const Rect& rect, const SpriteFrame& sprite, Core::Color color, bool fillCenter) {
    glm::vec4 border = sprite.border;  // left, bottom, right, top
    // Borders that do not fit shrink together so the corners meet.
    const float across = border.x + border.z, up = border.y + border.w;
    // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, and meet without
    // overlapping. Each axis shrinks on its own.
    if (across > rect.width && across > 0) border.x *= rect.width / across, border.z *= rect.width / across;
    if (up > rect.height && up > 0) border.y *= rect.height / up, border.w *= rect.height / up;

    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    // Texture coordinates per canvas unit: a sprite 100 units wide that covers 0.5 of its page
    // gives 0.005, so a border of 20 units spans 0.1.
    const glm::vec2 perUnit = sprite.size.x > 0 && sprite.size.y > 0 ? sprite.uv.Size() / sprite.size : glm::vec2(0.0f);
    const Rect& uv = sprite.uv;
    // Uses the sprite's own border, not the shrunk one, so a squeezed corner still shows its whole
    // picture rather than a cut part.
    const float us[4] = {uv.x, uv.x + sprite.border.x * perUnit.x, uv.x + uv.width - sprite.border.z * perUnit.x,
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + sprite.border.y * perUnit.y, uv.y + uv.height - sprite.border.w * perUnit.y,
                         uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Leaving out the middle cell draws just the frame.
            if (row == 1 && column == 1 && !fillCenter) continue;
            mesh.AddQuad(Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color);
        }
    }
}

void Tiled(UIMesh& mesh, const Rect& rect, const SpriteFrame& sprite, Core::Color color) {
    const glm::vec2 tile = sprite.size;
    if (tile.x <= 0 || tile.y <= 0) return Simple(mesh, rect, sprite.uv, color);
    // Rounds up so a partial tile covers the remainder: a width of 250 with tiles of 100 takes
    // three columns, the last 50 wide.
    const int columns = static_cast<int>(std::ceil(rect.width / tile.x));
    const int rows = static_cast<int>(std::ceil(rect.height / tile.y));
    // Multiplied as long long because the product of two large counts could overflow an int. Above
    // the limit the sprite is stretched once over the rectangle.
    if (static_cast<long long>(columns) * rows > MaxTiles) return Simple(mesh, rect, sprite.uv, color);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 min = rect.Min() + glm::vec2(column, row) * tile;
            const glm::vec2 max = glm::min(min + tile, rect.Max());
            // The share of the tile that fits, 1 for whole tiles. A last tile at 0.5 also takes
            // half the texture width, so it is cut off rather than squashed.
            const glm::vec2 part = (max - min) / tile;
            const Rect uv{sprite.uv.x, sprite.uv.y, sprite.uv.width * part.x, sprite.uv.height * part.y};
            mesh.AddQuad(Rect::FromMinMax(min, max), uv, color);
        }
    }
}

void Filled(UIMesh& mesh, const Rect& rect, const Rect& uv, Core::Color color, FillMethod method, int origin,
            float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Position and texture are cut by the same share, so the image is revealed rather than
    // squeezed. With x from 0 to 200, amount 0.25 and origin 1, the quad runs from 150 to 200 and
    // its texture over the last quarter. Any origin other than 1 fills from the lower edge.
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const int axis = method == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 min = rect.Min(), max = rect.Max();
        glm::vec2 uvMin = uv.Min(), uvMax = uv.Max();
        const float length = (max[axis] - min[axis]) * amount, uvLength = (uvMax[axis] - uvMin[axis]) * amount;
        if (origin == 1) {
            min[axis] = max[axis] - length;
            uvMin[axis] = uvMax[axis] - uvLength;
        } else {
            max[axis] = min[axis] + length;
            uvMax[axis] = uvMin[axis] + uvLength;
        }
        mesh.AddQuad(Rect::FromMinMax(min, max), Rect::FromMinMax(uvMin, uvMax), color);
        return;
    }
    if (amount >= 1) return Simple(mesh, rect, uv, color);

    // Radial: the part of the rectangle swept by a ray from the centre, starting at the origin
    // side and turning (counter-)clockwise through amount x 360 degrees.
    const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sweepEnd = amount * 360.0f;
    const glm::vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
    // Turns a direction into the degrees swept before the ray reaches it; angleOf is the inverse.
    // Clockwise from 270, the direction 225 is reached after 45.
    auto sweepOf = [&](float angle) { return clockwise ? WrapDegrees(start - angle) : WrapDegrees(angle - start); };
    auto angleOf = [&](float sweep) { return clockwise ? start - sweep : start + sweep; };
    // Follows the ray to the nearer of the side it meets horizontally and the one it meets
    // vertically. A ray almost parallel to a pair of sides gets a huge distance for them, which
    // avoids dividing by nearly zero and lets the other pair decide.
    auto edgePoint = [&](float degrees) {
        const glm::vec2 direction{std::cos(degrees * MeshPi / 180.0f), std::sin(degrees * MeshPi / 180.0f)};
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
        return centre + direction * std::min(tx, ty);
    };
    struct Corner {
        float sweep;
        glm::vec2 point;
    };
    std::vector<Corner> corners;
    for (glm::vec2 corner :
         {rect.Min(), glm::vec2(rect.x, rect.Max().y), rect.Max(), glm::vec2(rect.Max().x, rect.y)}) {
        const glm::vec2 d = corner - centre;
        const float sweep = sweepOf(std::atan2(d.y, d.x) * 180.0f / MeshPi);
        // Corners exactly on the first or last ray are left out, as edgePoint adds those points
        // itself. On a square, half a clockwise turn from the bottom ends at 180 and keeps the
        // left corners, at 45 and 135.
        if (sweep > 0 && sweep < sweepEnd) corners.push_back({sweep, corner});
    }
    // The corners were visited in a fixed order; the outline needs them in the order the ray
    // passes them.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.sweep < b.sweep; });
    std::vector<UIVertex> polygon;
    auto add = [&](glm::vec2 p) { polygon.push_back({p, UvAt(rect, uv, p), color}); };
    add(centre);
    add(edgePoint(angleOf(0)));
    for (const auto& corner : corners) add(corner.point);
    add(edgePoint(angleOf(sweepEnd)));
    // Clockwise fans wind the other way; keep every triangle counter-clockwise.
    if (clockwise) std::reverse(polygon.begin() + 1, polygon.end());
    // Past half a turn the shape is no longer convex, but the fan still holds because each outline
    // point can be seen from the centre.
    mesh.AddFan(polygon);
}

// Sides are compared by aspect: a 200 x 100 sprite in a 100 x 100 rectangle is wider, so it keeps
// the width, gets a height of 50 and starts 25 up. Without a usable size on either side the
// rectangle comes back unchanged.
Rect PreserveAspect(const Rect& rect, glm::vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y, rectAspect = rect.width / rect.height;
    glm::vec2 size = rect.Size();
    if (spriteAspect > rectAspect)
        size.y = size.x / spriteAspect;
    else
        size.x = size.y * spriteAspect;
    const glm::vec2 min = rect.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace ImageMesh

}  // namespace Quorlin::Stage
