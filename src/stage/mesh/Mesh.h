#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/physics/Bounds.h"

namespace Quorlin::Stage {

/// Up to four bones that move one vertex, by index into the renderer's bone list, with weights
/// that add up to 1 (unused slots weigh 0).
struct BoneWeight {
    std::array<std::uint16_t, 4> bones{0, 0, 0, 0};
    std::array<float, 4> weights{0.0f, 0.0f, 0.0f, 0.0f};
};

/// A named change of shape: a move for every vertex, applied in full at weight 100.
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltas;
};

/// Triangles in the mesh's own space: positions, texture coordinates (0..1 across the art, v up)
/// and, for skinning, bone weights and bind poses (mesh space to each bone's space) and blend
/// shapes. Cards, the flat cut-outs of our SVG art, are made with Card and Grid.
class Mesh : public Core::Object {
public:
    /// One quad of `size` units, placed so that `pivot` (normalised from the lower-left) is at the origin.
    static Core::Shared<Mesh> Card(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
    /// A card cut into columns x rows quads, so that bones and blend shapes can bend it.
    static Core::Shared<Mesh> Grid(glm::vec2 size, glm::ivec2 cells, glm::vec2 pivot = {0.5f, 0.5f});

    std::span<const glm::vec3> Positions() const { return _positions; }
    std::span<const glm::vec2> Uvs() const { return _uvs; }
    std::span<const std::uint16_t> Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_positions.size()); }
    /// Replaces the geometry; the uvs and weights must match the positions in count (checked,
    /// throws std::invalid_argument), indices must name existing vertices.
    void SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec2> uvs, std::vector<std::uint16_t> indices);

    std::span<const BoneWeight> BoneWeights() const { return _weights; }
    std::span<const glm::mat4> BindPoses() const { return _bindPoses; }
    /// One weight per vertex and one bind pose per bone (throws std::invalid_argument on a count
    /// that does not match, or a bone index beyond the bind poses).
    void SetSkin(std::vector<BoneWeight> weights, std::vector<glm::mat4> bindPoses);
    bool HasSkin() const { return !_bindPoses.empty(); }

    int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    const BlendShape& GetBlendShape(int index) const { return _blendShapes.at(static_cast<std::size_t>(index)); }
    /// -1 when the mesh has no shape of that name (names compare exactly).
    int GetBlendShapeIndex(std::string_view name) const;
    /// Adds a shape; `deltas` must hold one move per vertex (throws std::invalid_argument).
    void AddBlendShape(std::string name, std::vector<glm::vec3> deltas);

    /// The box around the positions (without blend shapes or bones).
    Bounds LocalBounds() const;
    /// Changes with every write.
    std::uint64_t Version() const { return _version; }

private:
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec2> _uvs;
    std::vector<std::uint16_t> _indices;
    std::vector<BoneWeight> _weights;
    std::vector<glm::mat4> _bindPoses;
    std::vector<BlendShape> _blendShapes;
    std::uint64_t _version = 0;
};

}  // namespace Quorlin::Stage
