#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "stage/render/textures/Texture.h"

namespace Quorlin::Stage {

/// A rectangle: position of its lower-left corner (or top-left for atlas pixels) and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

/// A named picture: a rectangle of a texture with a pivot, 9-slice borders and a scale
/// (atlas pixels per unit: art is drawn at 2x or 3x and shown smaller).
class Sprite : public Core::Object {
public:
    /// `pixels` is measured from the texture's top-left; `border` is left, bottom, right, top in pixels;
    /// `pivot` is normalised from the lower-left corner.
    Sprite(std::string name, Shared<Texture> texture, Rect pixels, glm::vec2 pivot = {0.5f, 0.5f},
           glm::vec4 border = {}, float pixelsPerUnit = 1.0f);

    const std::string& Name() const { return _name; }
    const Shared<Texture>& GetTexture() const { return _texture; }
    Rect PixelRect() const { return _pixels; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec4 Border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0.0f); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Size in units (pixels / pixels-per-unit).
    glm::vec2 Size() const { return glm::vec2(_pixels.width, _pixels.height) / _pixelsPerUnit; }
    /// Border in units: left, bottom, right, top.
    glm::vec4 BorderUnits() const { return _border / _pixelsPerUnit; }
    /// Texture coordinates of the lower-left (x, y) and upper-right (z, w) corners; v grows
    /// downwards in the texture, so y > w.
    glm::vec4 Uv() const { return _uv; }
    /// Texture coordinate of a point given in sprite pixels from the lower-left corner.
    glm::vec2 UvAt(glm::vec2 spritePixel) const;

private:
    std::string _name;
    Shared<Texture> _texture;
    Rect _pixels;
    glm::vec2 _pivot;
    glm::vec4 _border;
    float _pixelsPerUnit;
    glm::vec4 _uv;
};

}  // namespace Quorlin::Stage
