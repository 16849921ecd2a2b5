/*
 * Stores triangle geometry with optional skin and blend shapes, checking each array against the
 * vertices before taking it. Card goes through Grid and Grid through SetGeometry, so built meshes
 * pass the same checks as supplied ones. SetGeometry drops skin and shapes, so it has to come
 * before SetSkin and AddBlendShape. Each of these writes takes a new version number, by which a
 * reader can notice a change.
 */
#include "stage/mesh/Mesh.h"

#include <stdexcept>

namespace Quorlin::Stage {

namespace MeshLocal {

/// Versions count across all meshes, so that a new mesh never repeats an old one's.
std::uint64_t NextVersion() {
    // The first number handed out is 1, so 0 remains the version of a mesh never written.
    static std::uint64_t version = 0;
    return ++version;
}

}  // namespace MeshLocal
using namespace MeshLocal;

Core::Shared<Mesh> Mesh::Card(glm::vec2 size, glm::vec2 pivot) { return Grid(size, {1, 1}, pivot); }

Core::Shared<Mesh> Mesh::Grid(glm::vec2 size, glm::ivec2 cells, glm::vec2 pivot) {
    const int columns = std::max(cells.x, 1), rows = std::max(cells.y, 1);
    // 255 x 255 cells make 256 x 256 = 65536 vertices, the most that 16-bit indices can reach.
    if ((columns + 1) * (rows + 1) > 65536) throw std::invalid_argument("Mesh::Grid: too many vertices");
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint16_t> indices;
    positions.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    uvs.reserve(positions.capacity());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const glm::vec2 uv{static_cast<float>(c) / static_cast<float>(columns),
                               static_cast<float>(r) / static_cast<float>(rows)};
            uvs.push_back(uv);
            // With size (2, 4) and pivot (0.5, 0.5), x runs from -1 to 1 and y from -2 to 2.
            positions.emplace_back((uv.x - pivot.x) * size.x, (uv.y - pivot.y) * size.y, 0.0f);
        }
    }
    // Counter-clockwise as seen from the camera (which looks down +z).
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // With 2 columns, the cell at r = 1, c = 0 has low 3 and high 6, giving triangles 3 4
            // 7 and 3 7 6.
            const auto low = static_cast<std::uint16_t>(r * (columns + 1) + c);
            const auto high = static_cast<std::uint16_t>(low + columns + 1);
            indices.insert(indices.end(),
                           {low, static_cast<std::uint16_t>(low + 1), static_cast<std::uint16_t>(high + 1), low,
                            static_cast<std::uint16_t>(high + 1), high});
        }
    }
    auto mesh = Core::MakeShared<Mesh>();
    mesh->SetGeometry(std::move(positions), std::move(uvs), std::move(indices));
    return mesh;
}

void Mesh::SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec2> uvs,
                       std::vector<std::uint16_t> indices) {
    // All checks come before the first assignment, so a throw leaves the mesh as it was.
    if (uvs.size() != positions.size()) throw std::invalid_argument("Mesh: one uv per vertex");
    if (positions.size() > 65536) throw std::invalid_argument("Mesh: more vertices than 16-bit indices reach");
    if (indices.size() % 3 != 0) throw std::invalid_argument("Mesh: indices come in triangles");
    for (std::uint16_t index : indices)
        if (index >= positions.size()) throw std::invalid_argument("Mesh: an index beyond the vertices");
    _positions = std::move(positions);
    _uvs = std::move(uvs);
    _indices = std::move(indices);
    // Skin and shapes were checked against the old vertices, so they go with them.
    _weights.clear();
    _bindPoses.clear();
    _blendShapes.clear();
    _version = NextVersion();
}

void Mesh::SetSkin(std::vector<BoneWeight> weights, std::vector<glm::mat4> bindPoses) {
    // Empty lists therefore cannot remove the skin of a mesh that has vertices; SetGeometry does
    // that.
    if (weights.size() != _positions.size()) throw std::invalid_argument("Mesh: one bone weight per vertex");
    if (bindPoses.empty() && !weights.empty()) throw std::invalid_argument("Mesh: bone weights need bind poses");
    // A slot of weight 0 may hold any bone index, so readers must skip such slots before looking
    // up a bone.
    for (const BoneWeight& weight : weights)
        for (int i = 0; i < 4; ++i)
            if (weight.weights[i] != 0.0f && weight.bones[i] >= bindPoses.size())
                throw std::invalid_argument("Mesh: a bone weight names a bone without a bind pose");
    _weights = std::move(weights);
    _bindPoses = std::move(bindPoses);
    _version = NextVersion();
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    // Names may repeat, as AddBlendShape does not compare them; the first one is found.
    for (std::size_t i = 0; i < _blendShapes.size(); ++i)
        if (_blendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

void Mesh::AddBlendShape(std::string name, std::vector<glm::vec3> deltas) {
    if (deltas.size() != _positions.size()) throw std::invalid_argument("Mesh: a blend shape moves every vertex");
    _blendShapes.push_back({std::move(name), std::move(deltas)});
    _version = NextVersion();
}

Bounds Mesh::LocalBounds() const {
    if (_positions.empty()) return {};
    // Starting at a vertex, not at zero, keeps the origin out of the box of a mesh that lies away
    // from it.
    glm::vec3 low = _positions.front(), high = low;
    for (const glm::vec3& p : _positions) low = glm::min(low, p), high = glm::max(high, p);
    return Bounds::FromMinMax(low, high);
}

}  // namespace Quorlin::Stage
