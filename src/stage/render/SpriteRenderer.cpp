/*
 * Draws a node's sprite as one quad or as a 9-slice grid. Draw resolves the sprite by name if
 * needed, leaves out what is transparent or outside the camera's depth range, builds world-space
 * vertices and copies them into the draw list under the layer and order key. BuildSpriteQuads does
 * the geometry for both drawing and bounds, cutting each axis with SliceAxis. The resolved sprite
 * and the numeric layer are cached between draws.
 */
#include "stage/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "stage/render/Camera.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SpriteRenderer);

namespace SpriteRendererLocal {

/// Splits one axis into up to three spans: positions in units and the matching sprite pixels.
int SliceAxis(float start, float size, float borderLow, float borderHigh, float pixelsLow, float pixelsHigh,
              float pixelsTotal, bool sliced, float (&positions)[4], float (&pixels)[4]) {
    // Each axis decides for itself, so a sprite with only left and right borders gives 3 columns
    // by 1 row.
    if (!sliced || (borderLow <= 0 && borderHigh <= 0)) {
        positions[0] = start, positions[1] = start + size;
        pixels[0] = 0, pixels[1] = pixelsTotal;
        return 1;
    }
    // A size smaller than both borders shrinks the borders alike, so corners never overlap.
    const float fit = borderLow + borderHigh > size ? size / (borderLow + borderHigh) : 1.0f;
    positions[0] = start;
    // With start -1.5, size 3 and borders of 2 each, fit is 0.75 and both inner cuts fall at 0,
    // leaving no middle. The pixel cuts below keep the full border, so the corner art shrinks
    // instead of being cropped.
    positions[1] = start + borderLow * fit;
    positions[2] = start + size - borderHigh * fit;
    positions[3] = start + size;
    pixels[0] = 0;
    pixels[1] = pixelsLow;
    pixels[2] = pixelsTotal - pixelsHigh;
    pixels[3] = pixelsTotal;
    return 3;
}

}  // namespace SpriteRendererLocal
using namespace SpriteRendererLocal;

int BuildSpriteQuads(const Sprite& sprite, glm::vec2 size, bool sliced, bool flipX, bool flipY,
                     const glm::vec2 (&axes)[3], std::uint32_t color, std::uint8_t grey, Vertex* out) {
    const glm::vec2 pivot = sprite.Pivot();
    const glm::vec4 border = sprite.Border();
    const glm::vec4 borderUnits = sprite.BorderUnits();
    const Rect pixelRect = sprite.PixelRect();
    float xs[4], ys[4], pxs[4], pys[4];
    // The pivot is a fraction of the size: 0.5 with size 2 starts at -1, which puts the pivot on
    // the local origin. Borders go in as units for positions and as pixels for texture
    // coordinates.
    const int columns = SliceAxis(-pivot.x * size.x, size.x, borderUnits.x, borderUnits.z, border.x, border.z,
                                  pixelRect.width, sliced, xs, pxs);
    const int rows = SliceAxis(-pivot.y * size.y, size.y, borderUnits.y, borderUnits.w, border.y, border.w,
                               pixelRect.height, sliced, ys, pys);
    // Mirrors positions around the pivot and leaves texture coordinates alone, so with an
    // off-centre pivot the picture also moves to the pivot's other side.
    const float fx = flipX ? -1.0f : 1.0f;
    const float fy = flipY ? -1.0f : 1.0f;
    int quads = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (xs[c + 1] <= xs[c] || ys[r + 1] <= ys[r]) continue;  // a zero-width middle
            const glm::vec2 local[4] = {{xs[c], ys[r]}, {xs[c + 1], ys[r]}, {xs[c + 1], ys[r + 1]}, {xs[c], ys[r + 1]}};
            const glm::vec2 uvLow = sprite.UvAt({pxs[c], pys[r]});
            const glm::vec2 uvHigh = sprite.UvAt({pxs[c + 1], pys[r + 1]});
            glm::vec2 corners[4];
            for (int i = 0; i < 4; ++i)
                corners[i] = axes[0] * (local[i].x * fx) + axes[1] * (local[i].y * fy) + axes[2];
            WriteQuad(out + static_cast<std::ptrdiff_t>(quads) * 4, corners, {uvLow.x, uvLow.y, uvHigh.x, uvHigh.y},
                      color, grey);
            ++quads;
        }
    }
    return quads;
}

void SpriteRenderer::SetSprite(Shared<Sprite> sprite) {
    _sprite = std::move(sprite);
    // The name follows the sprite and is emptied with it; otherwise ResolveSprite would bring the
    // old sprite back after a clear.
    _spriteName = _sprite ? _sprite->Name() : std::string();
}

void SpriteRenderer::SetSpriteName(std::string_view name) {
    // The name may view the old name itself (Bind passes it): copy it before that one goes.
    std::string copy(name);
    // A miss is not reported here; ResolveSprite tries again when drawing and logs it then.
    _sprite = copy.empty() ? Shared<Sprite>() : SpriteRegistry::Instance().Find(copy);
    _spriteName = std::move(copy);
    _missingLogged = false;
}

void SpriteRenderer::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
    _layerVersion = 0;
}

glm::vec2 SpriteRenderer::Size() const {
    if (_drawMode == SpriteDrawMode::Sliced && (_size.x > 0 || _size.y > 0)) return _size;
    return _sprite ? _sprite->Size() : glm::vec2(0.0f);
}

int SpriteRenderer::LayerValue() {
    // Looks the layer up only after the name or the list changed; a reset to 0 never equals the
    // list's version, which starts at 1.
    if (_layerVersion != SortingLayers::Version()) {
        _layerValue = SortingLayers::ValueOf(_sortingLayer);
        _layerVersion = SortingLayers::Version();
    }
    return _layerValue;
}

const Sprite* SpriteRenderer::ResolveSprite() {
    if (!_sprite && !_spriteName.empty()) {
        _sprite = SpriteRegistry::Instance().Find(_spriteName);
        // The lookup repeats at each draw, so a sprite registered later still appears, but the
        // error is logged once per name set.
        if (!_sprite && !_missingLogged) {
            Core::Log::Error("SpriteRenderer {}: no sprite named \"{}\"", Name(), _spriteName);
            _missingLogged = true;
        }
    }
    return _sprite.Get();
}

Rect SpriteRenderer::Bounds() const {
    if (!_sprite) return {};
    const glm::mat4& m = GetNode().LocalToWorld();
    const glm::vec2 axes[3] = {glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])};
    Vertex vertices[36];
    // Unsliced is enough, since slicing cuts only the inside and the outer edges stay the same.
    const int quads = BuildSpriteQuads(*_sprite, Size(), false, _flipX, _flipY, axes, 0, 0, vertices);
    // Starts inside out so that the first vertex sets both corners. Taking extremes over the
    // transformed vertices also covers rotation and flips.
    glm::vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < quads * 4; ++i) {
        low = glm::min(low, glm::vec2(vertices[i].x, vertices[i].y));
        high = glm::max(high, glm::vec2(vertices[i].x, vertices[i].y));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpriteRenderer::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    fields.Value("sprite", _spriteName);
    if (fields.Reading() && fields.Has("sprite")) SetSpriteName(_spriteName);
    fields.Vector("color", &_color.x, 4, true);
    Core::Field(fields, "greyAmount", _grey);
    Core::Field(fields, "flipX", _flipX);
    Core::Field(fields, "flipY", _flipY);
    Core::Field(fields, "drawMode", _drawMode);
    Core::Field(fields, "size", _size);
    Core::Field(fields, "sortingLayer", _sortingLayer);
    Core::Field(fields, "sortingOrder", _order);
    Core::Field(fields, "maskInteraction", _mask);
    // The layer name was read straight into its field, past the setter, so the cached value is
    // dropped here.
    if (fields.Reading()) _layerVersion = 0;
}

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* sprite = ResolveSprite();
    if (!sprite || _color.a <= 0.0f) return;
    const Node& node = GetNode();
    const glm::mat4& m = node.LocalToWorld();
    if (const Camera* camera = list.GetCamera(); camera && !camera->InDepthRange(m[3].z)) return;
    const glm::vec2 axes[3] = {glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])};
    // A sprite without borders stays one quad, but Size still stretches it to the size set for
    // Sliced mode.
    const bool sliced = _drawMode == SpriteDrawMode::Sliced && sprite->HasBorder();
    const std::uint32_t color = PackColor(_color);
    const auto grey = static_cast<std::uint8_t>(std::lround(std::clamp(_grey, 0.0f, 1.0f) * 255.0f));
    Vertex vertices[36];
    const int quads = BuildSpriteQuads(*sprite, Size(), sliced, _flipX, _flipY, axes, color, grey, vertices);
    if (quads == 0) return;
    DrawState state;
    state.texture = sprite->GetTexture().Get();
    state.material = _material;
    state.mask = _mask;
    // The quad count is known only after building, so the vertices wait in a local buffer until
    // exactly that much room is requested.
    Vertex* out = list.AddQuads(state, SortKey{LayerValue(), _order}, static_cast<std::size_t>(quads));
    std::copy(vertices, vertices + static_cast<std::ptrdiff_t>(quads) * 4, out);
}

}  // namespace Quorlin::Stage
