/*
 * Keeps a queue of timed positions, oldest at the front and newest at the back, and turns it into
 * a ribbon of triangles. OnLateUpdate drops and adds points, while Draw reads the queue without
 * changing it and rebuilds the whole mesh from it. The settings that Bind reads or writes steer
 * both steps.
 */
#include "stage/render/effects/TrailRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "stage/render/SortingLayers.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

STAGE_REGISTER(TrailRenderer);

namespace TrailRendererLocal {
// The cap gives at most 8000 vertices, so the highest index is 7999.
constexpr std::size_t MaxPoints = 4000;  // two vertices each, within 16-bit indices
}  // namespace TrailRendererLocal

void TrailRenderer::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    FIELDS(fields, _time, _startWidth, _endWidth, _widthOverLength, _colorOverLength, _minVertexDistance, _emitting,
           _material, _sortingLayer);
    Core::Field(fields, "sortingOrder", _order);
    fields.Value("sprite", _spriteName);
    // The lookup runs only when reading data that names a sprite, so reading data without that key
    // leaves the current sprite in place.
    if (fields.Reading() && fields.Has("sprite")) _sprite = SpriteRegistry::Instance().Find(_spriteName);
}

void TrailRenderer::OnLateUpdate() {
    // Expiry comes before the emission test, so an existing ribbon still runs out after emitting
    // stops. With a time of 0.5 and now at 10.0, a point born at 9.4 goes and one born at 9.5
    // stays.
    const double now = Time::Now();
    while (!_points.empty() && now - _points.front().born > _time) _points.pop_front();
    if (!_emitting) return;
    const glm::vec2 position(GetNode().Position());
    if (_points.empty() || glm::distance(_points.back().position, position) >= _minVertexDistance) {
        _points.push_back({position, now});
        if (_points.size() > TrailRendererLocal::MaxPoints) _points.pop_front();
    } else {
        // The head follows the node between added points.
        _points.back().position = position;
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2) return;
    _vertices.clear();
    _indices.clear();
    const std::size_t count = _points.size();
    float total = 0;
    for (std::size_t i = 1; i < count; ++i) total += glm::distance(_points[i].position, _points[i - 1].position);
    const glm::vec4 uv = _sprite ? _sprite->Uv() : glm::vec4(0, 1, 1, 0);
    float run = 0;
    // Walk from the head (newest) to the tail.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = count - 1 - k;
        if (k > 0) run += glm::distance(_points[i].position, _points[i + 1].position);
        // The share of the ribbon's length covered so far. If the newest segment is 1 long and the
        // next 3, t runs 0, 0.25, 1. Points that all coincide give a total of 0, and t stays 0
        // instead of dividing by it.
        const float t = total > 0 ? run / total : 0.0f;
        // The neighbours are clamped at both ends, so the head and the tail take their direction
        // from their single adjoining segment.
        const glm::vec2 ahead = _points[std::min(i + 1, count - 1)].position;
        const glm::vec2 behind = _points[i == 0 ? 0 : i - 1].position;
        glm::vec2 along = ahead - behind;
        const float length = glm::length(along);
        along = length > 0 ? along / length : glm::vec2(1, 0);
        const glm::vec2 normal(-along.y, along.x);
        const float width = (_startWidth + (_endWidth - _startWidth) * t) * Evaluate(_widthOverLength, t);
        const std::uint32_t color = PackColor(Evaluate(_colorOverLength, t));
        const float u = uv.x + (uv.z - uv.x) * t;
        const glm::vec2 p = _points[i].position;
        Vertex a, b;
        a.x = p.x + normal.x * width * 0.5f, a.y = p.y + normal.y * width * 0.5f, a.u = u, a.v = uv.w, a.color = color;
        b.x = p.x - normal.x * width * 0.5f, b.y = p.y - normal.y * width * 0.5f, b.u = u, b.v = uv.y, b.color = color;
        _vertices.push_back(a);
        _vertices.push_back(b);
        if (k > 0) {
            // Each point after the first joins its vertex pair to the previous pair with two
            // triangles: k = 1 gives 0,1,2 and 1,3,2, and k = 2 starts at base 2.
            const auto base = static_cast<std::uint16_t>((k - 1) * 2);
            _indices.insert(_indices.end(),
                            {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                             static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3),
                             static_cast<std::uint16_t>(base + 2)});
        }
    }
    DrawState state;
    state.texture = _sprite ? _sprite->GetTexture().Get() : nullptr;
    state.material = _material;
    list.AddMesh(state, SortKey{SortingLayers::ValueOf(_sortingLayer), _order}, _vertices, _indices);
}

}  // namespace Quorlin::Stage
