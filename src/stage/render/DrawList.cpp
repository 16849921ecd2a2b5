/*
 * Gathers one camera's drawing as items that point into shared vertex and index arrays. Begin
 * empties the list and sets the camera; each item then takes the group and clip on top of their
 * stacks. Items and groups draw their numbers from one counter, which records the order they were
 * added in.
 */
#include "stage/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"

namespace Quorlin::Stage {

namespace DrawListLocal {
constexpr std::size_t ReservedItems = 4096;
constexpr std::size_t ReservedVertices = 16384;
}  // namespace DrawListLocal
using namespace DrawListLocal;

// Red goes in the lowest byte. (1, 0, 0.5, 1) gives bytes 255, 0, 128, 255 and so 0xFF8000FF;
// values outside 0 to 1 are clamped.
std::uint32_t PackColor(glm::vec4 rgba) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(rgba.r) | byte(rgba.g) << 8 | byte(rgba.b) << 16 | byte(rgba.a) << 24;
}

DrawList::DrawList() {
    // Clearing a vector keeps its capacity, so a reused list rarely allocates.
    _items.reserve(ReservedItems);
    _vertices.reserve(ReservedVertices);
    _indices.reserve(ReservedVertices);
    _groups.reserve(256);
    Clear();
}

void DrawList::Begin(const Camera* camera, const glm::mat4& viewProjection, float worldPerPixel) {
    Clear();
    _camera = camera;
    _viewProjection = viewProjection;
    _worldPerPixel = worldPerPixel;
}

void DrawList::Clear() {
    _camera = nullptr;
    _sequence = 0;
    _items.clear();
    _groups.clear();
    _groupStack.clear();
    _clips.clear();
    _clipStack.clear();
    _vertices.clear();
    _indices.clear();
    // Group 0 is the root and its own parent. It stays at the bottom of the stack, so there is a
    // current group even before any PushGroup.
    _groups.push_back(Group{0, 0, 0, {}, false});
    _groupStack.push_back(0);
}

DrawList::Item& DrawList::NewItem(const DrawState& state, SortKey key, std::size_t vertexCount) {
    Item& item = _items.emplace_back();
    item.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(vertexCount);
    item.firstIndex = static_cast<std::uint32_t>(_indices.size());
    item.indexCount = 0;
    item.group = _groupStack.back();
    item.sequence = ++_sequence;
    item.key = key;
    item.clip = _clipStack.empty() ? -1 : _clipStack.back();
    item.state = state;
    item.maskWrite = 0;
    _vertices.resize(_vertices.size() + vertexCount);
    return item;
}

// Four vertices per quad for the caller to fill in. The pointer holds only until the next add,
// which may move the array.
Vertex* DrawList::AddQuads(const DrawState& state, SortKey key, std::size_t count) {
    Item& item = NewItem(state, key, count * 4);
    return _vertices.data() + item.firstVertex;
}

void DrawList::AddMesh(const DrawState& state, SortKey key, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) {
    if (indices.empty() || vertices.empty()) return;
    // Checked before anything is added, so a throw leaves the list unchanged.
    for (auto index : indices)
        if (index >= vertices.size()) throw std::out_of_range("mesh index outside its vertices");
    Item& item = NewItem(state, key, vertices.size());
    std::copy(vertices.begin(), vertices.end(), _vertices.begin() + item.firstVertex);
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    // Indices are stored as given, counting from the item's firstVertex.
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

Vertex* DrawList::AddMaskQuads(const Texture* texture, std::size_t count) {
    DrawState state;
    state.texture = texture;
    state.material = Material::MaskWrite;
    Item& item = NewItem(state, SortKey{}, count * 4);
    item.maskWrite = 1;
    _groups[item.group].hasMask = true;
    return _vertices.data() + item.firstVertex;
}

void DrawList::PushGroup(SortKey key) {
    const std::uint32_t parent = _groupStack.back();
    _groups.push_back(Group{parent, ++_sequence, _groups[parent].depth + 1, key, false});
    _groupStack.push_back(static_cast<std::uint32_t>(_groups.size() - 1));
}

void DrawList::PopGroup() {
    if (_groupStack.size() <= 1) {
        Core::Log::Error("DrawList: PopGroup without PushGroup");
        return;
    }
    _groupStack.pop_back();
}

void DrawList::PushClip(Rect worldRect) {
    if (!_clipStack.empty()) {
        const Rect& outer = _clips[_clipStack.back()];
        const float x0 = std::max(outer.x, worldRect.x), y0 = std::max(outer.y, worldRect.y);
        const float x1 = std::min(outer.XMax(), worldRect.XMax()), y1 = std::min(outer.YMax(), worldRect.YMax());
        // Keeps the overlap with the outer clip. Outer x 0 to 10 and new 8 to 15 give x 8, width
        // 2; rectangles that do not meet get size 0, not a negative one.
        worldRect = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(worldRect);
    _clipStack.push_back(static_cast<std::int32_t>(_clips.size() - 1));
}

void DrawList::PopClip() {
    if (_clipStack.empty()) {
        Core::Log::Error("DrawList: PopClip without PushClip");
        return;
    }
    // Only the stack shrinks; the rectangle stays in _clips because items refer to it by index.
    _clipStack.pop_back();
}

}  // namespace Quorlin::Stage
