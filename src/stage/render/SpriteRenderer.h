#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "base/Enum.h"
#include "stage/render/Drawable.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// How a sprite fills its size: stretched whole, or 9-sliced with fixed corners.
enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite at its node in world space, tinted, optionally flipped, greyed or 9-sliced, in its
/// sorting layer and order.
class SpriteRenderer : public Drawable {
    STAGE_COMPONENT(SpriteRenderer)
public:
    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite);
    /// By registry name; empty clears.
    void SetSpriteName(std::string_view name);
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 rgba) { _color = rgba; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Desaturation 0..1.
    float GreyAmount() const { return _grey; }
    void SetGreyAmount(float grey) { _grey = grey; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// Size in units for sliced drawing (simple drawing uses the sprite's own size).
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size) { _size = size; }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    MaskInteraction GetMaskInteraction() const { return _mask; }
    void SetMaskInteraction(MaskInteraction mask) { _mask = mask; }
    Material GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = material; }
    /// World-space bounds of what it draws.
    Rect Bounds() const;

    void Bind(Core::Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    int LayerValue();
    const Sprite* ResolveSprite();
    Shared<Sprite> _sprite;
    std::string _spriteName;
    glm::vec4 _color{1.0f};
    float _grey = 0.0f;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{0.0f};
    std::string _sortingLayer = "Default";
    int _layerValue = 0;
    int _layerVersion = 0;
    bool _missingLogged = false;
    int _order = 0;
    MaskInteraction _mask = MaskInteraction::None;
    Material _material = Material::Sprite;
};

/// Writes a sprite's quads for a rectangle of `size` units centred by the sprite's pivot, through a
/// 2D affine transform (column-major 3x2: x axis, y axis, origin). Returns the number of quads
/// (1 when simple, up to 9 when sliced); `out` must hold 36 vertices.
int BuildSpriteQuads(const Sprite& sprite, glm::vec2 size, bool sliced, bool flipX, bool flipY,
                     const glm::vec2 (&axes)[3], std::uint32_t color, std::uint8_t grey, Vertex* out);

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::SpriteDrawMode, Simple, Sliced);
