/*
 * Turns a pixel rectangle of a texture into texture coordinates, for the corners once at
 * construction and for inner points on request.
 */
#include "stage/render/textures/Sprite.h"

#include <stdexcept>

namespace Quorlin::Stage {

// A scale of zero or less becomes 1, as Size and BorderUnits divide by it.
Sprite::Sprite(std::string name, Shared<Texture> texture, Rect pixels, glm::vec2 pivot, glm::vec4 border,
               float pixelsPerUnit)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _pixels(pixels),
      _pivot(pivot),
      _border(border),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f) {
    if (!_texture) throw std::invalid_argument("sprite " + _name + " has no texture");
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // Texture rows start at the image's top, so v grows downwards.
    _uv = {pixels.x / w, (pixels.y + pixels.height) / h, (pixels.x + pixels.width) / w, pixels.y / h};
}

glm::vec2 Sprite::UvAt(glm::vec2 spritePixel) const {
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // Flips y: for y 10 and height 20 in a texture 100 high, sprite y 0 gives v 0.3, and 20 gives
    // 0.1.
    return {(_pixels.x + spritePixel.x) / w, (_pixels.y + _pixels.height - spritePixel.y) / h};
}

}  // namespace Quorlin::Stage
