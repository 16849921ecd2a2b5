#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <string>
#include <vector>

#include "stage/render/Drawable.h"
#include "stage/render/effects/Curves.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// A ribbon behind a moving node: its points live `time` seconds, with a width and colour that run
/// from the head (0) to the tail (1).
class TrailRenderer : public Drawable {
    STAGE_COMPONENT(TrailRenderer)
public:
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end) { _startWidth = start, _endWidth = end; }
    /// Width multipliers and colours over the length (0 = head); empty: start/end widths, white.
    std::vector<FloatKey>& WidthOverLength() { return _widthOverLength; }
    std::vector<ColorKey>& ColorOverLength() { return _colorOverLength; }
    /// A new point is added once the node has moved this far.
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetMaterial(Material material) { _material = material; }
    void SetSortingOrder(int order) { _order = order; }
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Bind(Core::Fields& fields) override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        glm::vec2 position;
        double born;
    };
    float _time = 0.5f;
    float _startWidth = 1.0f;
    float _endWidth = 0.0f;
    std::vector<FloatKey> _widthOverLength;
    std::vector<ColorKey> _colorOverLength;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::string _spriteName;
    Shared<Sprite> _sprite;
    Material _material = Material::Sprite;
    std::string _sortingLayer = "Default";
    int _order = 0;
    std::deque<Point> _points;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

}  // namespace Quorlin::Stage
