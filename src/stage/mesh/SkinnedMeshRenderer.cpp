/*
 * Bends a mesh on the CPU by blend shapes and then by bones. At draw time Deform calls
 * EnsureBound, which adds the declared shapes, looks up bones by name and, for a mesh without a
 * skin, builds one from where the bones stand; Skinning then blends into _blended and moves the
 * result to world space. Shapes and skin are stored in the mesh, weights and bones in the
 * renderer. Binding must come before bones are replaced, since the present pose becomes the rest
 * pose.
 */
#include "stage/mesh/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

#include "base/Log.h"
#include "stage/mesh/Mesh.h"
#include "stage/mesh/Skinning.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SkinnedMeshRenderer);

namespace SkinnedMeshRendererLocal {

/// A declared shape "name:vertex:dx:dy[:vertex:dx:dy...]" for a mesh of `vertexCount` vertices;
/// false when it does not parse or names a vertex the mesh lacks.
bool ParseShape(std::string_view text, int vertexCount, std::string& name, std::vector<glm::vec3>& deltas) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(':', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A name and then whole triples: "smile:7:0:-3:8:0:-3" splits into 7 parts, and 7 - 1 divides
    // by 3.
    if (parts.size() < 4 || (parts.size() - 1) % 3 != 0 || parts[0].empty()) return false;
    name = std::string(parts[0]);
    // The caller reuses this vector and may have moved it away, so it is filled afresh; otherwise
    // one shape's deltas would leak into the next.
    deltas.assign(static_cast<std::size_t>(std::max(vertexCount, 0)), glm::vec3(0.0f));
    for (std::size_t i = 1; i < parts.size(); i += 3) {
        int vertex = -1;
        float dx = 0, dy = 0;
        auto number = [](std::string_view s, auto& value) {
            return std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc() && !s.empty();
        };
        if (!number(parts[i], vertex) || !number(parts[i + 1], dx) || !number(parts[i + 2], dy)) return false;
        // A negative vertexCount checks the syntax alone, with no range test and nothing stored.
        if (vertexCount >= 0 && (vertex < 0 || vertex >= vertexCount)) return false;
        // Added, not assigned, so a vertex listed twice sums: 7:0:-3:7:1:0 moves vertex 7 by (1,
        // -3).
        if (vertexCount >= 0) deltas[static_cast<std::size_t>(vertex)] += glm::vec3(dx, dy, 0.0f);
    }
    return true;
}

/// A point shared by its two nearest bones as it lies along the line between them: wholly the
/// nearer bone's up to it, wholly the other's beyond that one, in proportion between.
BoneWeight NearestBones(glm::vec3 point, const std::vector<glm::vec3>& bonePositions) {
    BoneWeight weight;
    float best[2] = {INFINITY, INFINITY};
    int index[2] = {-1, -1};
    for (std::size_t b = 0; b < bonePositions.size(); ++b) {
        const glm::vec3 d = bonePositions[b] - point;
        const float squared = glm::dot(d, d);
        if (squared < best[0]) {
            best[1] = best[0], index[1] = index[0];
            best[0] = squared, index[0] = static_cast<int>(b);
        } else if (squared < best[1]) {
            best[1] = squared, index[1] = static_cast<int>(b);
        }
    }
    if (index[0] < 0) return weight;
    weight.bones[0] = static_cast<std::uint16_t>(index[0]);
    weight.weights[0] = 1.0f;
    if (index[1] < 0) return weight;
    const glm::vec3 from = bonePositions[static_cast<std::size_t>(index[0])];
    const glm::vec3 along = bonePositions[static_cast<std::size_t>(index[1])] - from;
    const float length = glm::dot(along, along);
    // Two bones in the same place have no line between them, so the first keeps the whole weight.
    if (length <= 0.0f) return weight;
    // Bones at x = 0 and x = 10 with a point at x = 3 give t = 0.3, so weights 0.7 and 0.3; a
    // point at x = -2 is clamped to t = 0 and follows the nearer bone alone.
    const float t = std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f);
    weight.bones[1] = static_cast<std::uint16_t>(index[1]);
    weight.weights[0] = 1.0f - t;
    weight.weights[1] = t;
    return weight;
}

}  // namespace SkinnedMeshRendererLocal
using namespace SkinnedMeshRendererLocal;

void SkinnedMeshRenderer::Bind(Core::Fields& fields) {
    MeshRenderer::Bind(fields);
    FIELDS(fields, _rootBone, _bones, _boneNames);
    if (fields.Reading()) _namesResolved = false;
    Core::Field(fields, "blendShapes", _declaredShapes);
    if (fields.Reading() && fields.Has("blendShapes")) {
        std::string name;
        std::vector<glm::vec3> deltas;
        for (const auto& shape : _declaredShapes)
            if (!ParseShape(shape, -1, name, deltas)) fields.Error("blendShapes", "items are name:vertex:dx:dy...");
        _shapesFor = 0;
    }
}

// With a mesh and bones at hand the rest pose is taken at creation; otherwise a later Deform,
// SetBones or RebindByName may take it.
void SkinnedMeshRenderer::OnCreated() {
    if (auto mesh = CurrentMesh()) EnsureBound(*mesh);
}

void SkinnedMeshRenderer::ResolveBoneNames() {
    // Listed bones win over names. Without a root the flag stays false, so the search can still
    // run once a root is set.
    if (_namesResolved || !_bones.empty() || _boneNames.empty() || !_rootBone) return;
    _namesResolved = true;  // names that are missing stay missing until the names or the root change
    // Breadth first below the root, the root included: the first node of each name.
    std::vector<Core::Ref<Node>> found(_boneNames.size());
    std::deque<Node*> queue{_rootBone.Get()};
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        // A filled slot is kept, so the shallowest node of a name wins; a name listed twice gets
        // the same node in both places.
        for (std::size_t i = 0; i < _boneNames.size(); ++i)
            if (!found[i] && node->Name() == _boneNames[i]) found[i] = Core::Ref<Node>(node);
        for (const auto& child : node->Children()) queue.push_back(child.Get());
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i])
            _bones.push_back(found[i]);
        else
            Core::Log::Error("SkinnedMeshRenderer {}: no bone \"{}\" below {}", Name(), _boneNames[i],
                             _rootBone->Name());
    }
}

void SkinnedMeshRenderer::ApplyDeclaredShapes(Mesh& mesh) {
    // The version marks a mesh as done, so the list is parsed again only after the mesh changes or
    // new shapes are read.
    if (_declaredShapes.empty() || _shapesFor == mesh.Version()) return;
    std::string name;
    std::vector<glm::vec3> deltas;
    for (const auto& shape : _declaredShapes) {
        if (!ParseShape(shape, mesh.VertexCount(), name, deltas)) {
            Core::Log::Error("SkinnedMeshRenderer {}: blend shape \"{}\" does not fit the mesh", Name(), shape);
            continue;
        }
        // A shape the mesh already has by that name is kept as it is, so a repeated pass adds no
        // duplicates.
        if (mesh.GetBlendShapeIndex(name) < 0) mesh.AddBlendShape(name, std::move(deltas));
    }
    _shapesFor = mesh.Version();
}

void SkinnedMeshRenderer::EnsureBound(Mesh& mesh) {
    ApplyDeclaredShapes(mesh);
    ResolveBoneNames();
    if (mesh.HasSkin() || _bones.empty()) return;
    // The bones where they stand now are the rest pose; each vertex follows its nearest two.
    const glm::mat4& meshToWorld = GetNode().LocalToWorld();
    std::vector<glm::mat4> bindPoses;
    std::vector<glm::vec3> bonePositions;
    for (const auto& bone : _bones) {
        // An empty reference stands in at the mesh's own node, keeping bind poses in step with
        // _bones by index.
        const glm::mat4 boneToWorld = bone ? bone->LocalToWorld() : meshToWorld;
        // In the rest pose bone x bind pose gives meshToWorld back, so binding moves nothing. With
        // the mesh at x = 2 and a bone at x = 5 the bind pose shifts by -3; when the bone goes to
        // 6, the mesh origin lands at 3.
        bindPoses.push_back(glm::inverse(boneToWorld) * meshToWorld);
        bonePositions.emplace_back(boneToWorld[3]);
    }
    std::vector<BoneWeight> weights;
    weights.reserve(static_cast<std::size_t>(mesh.VertexCount()));
    for (const glm::vec3& p : mesh.Positions())
        weights.push_back(NearestBones(glm::vec3(meshToWorld * glm::vec4(p, 1.0f)), bonePositions));
    const auto version = mesh.Version();
    mesh.SetSkin(std::move(weights), std::move(bindPoses));
    // SetSkin may change the version; a mark that was current moves along with it, so the declared
    // shapes are not parsed again on that account.
    if (_shapesFor == version) _shapesFor = mesh.Version();
}

void SkinnedMeshRenderer::SetBones(std::vector<Core::Ref<Node>> bones) {
    // A card that was never drawn is bound to the bones it was made on first, so that the new
    // skeleton moves it from the same rest pose.
    if (!_bones.empty() || !_boneNames.empty())
        if (auto mesh = CurrentMesh()) EnsureBound(*mesh);
    _bones = std::move(bones);
    // Old names left here could refill an emptied list in ResolveBoneNames.
    _boneNames.clear();
}

BoneMap SkinnedMeshRenderer::RebindByName(std::span<const Core::Ref<Node>> masters) {
    // Bind poses must come from the old skeleton, so this runs before any bone is swapped.
    if (auto mesh = CurrentMesh()) EnsureBound(*mesh);
    // Without a mesh EnsureBound was skipped, and the names still have to become bones before they
    // can be mapped.
    ResolveBoneNames();
    BoneMap map;
    auto mapOne = [&](const Core::Ref<Node>& bone) {
        if (!bone) return;
        if (auto master = BoneMap::FindByName(masters, bone->Name()))
            map.Add(bone.Raw(), master);
        else
            Core::Log::Error("SkinnedMeshRenderer {}: the skeleton has no bone \"{}\"", Name(), bone->Name());
    };
    for (const auto& bone : _bones) mapOne(bone);
    mapOne(_rootBone);
    map.Apply(_bones);
    _rootBone = map.Map(_rootBone);
    _boneNames.clear();
    return map;
}

int SkinnedMeshRenderer::BlendShapeCount() {
    auto mesh = CurrentMesh();
    if (!mesh) return 0;
    ApplyDeclaredShapes(*mesh);
    return mesh->BlendShapeCount();
}

std::string_view SkinnedMeshRenderer::GetBlendShapeName(int index) {
    if (index < 0 || index >= BlendShapeCount()) return {};
    return CurrentMesh()->GetBlendShape(index).name;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) {
    // A count of 0 also covers a missing mesh, so CurrentMesh can be dereferenced below; the count
    // call has added the declared shapes as well.
    if (BlendShapeCount() == 0) return -1;
    return CurrentMesh()->GetBlendShapeIndex(name);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(_weights.size())) return 0.0f;
    return _weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // Index 3 on an empty list gives four entries, the first three 0. The weight itself is not
    // clamped.
    if (static_cast<int>(_weights.size()) <= index) _weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _weights[static_cast<std::size_t>(index)] = weight;
}

bool SkinnedMeshRenderer::TrySetBlendShapeWeight(std::string_view name, float weight) {
    const int index = GetBlendShapeIndex(name);
    if (index < 0) return false;
    SetBlendShapeWeight(index, weight);
    return true;
}

void SkinnedMeshRenderer::Deform(Mesh& mesh, std::vector<glm::vec3>& out) {
    EnsureBound(mesh);
    Skinning::ApplyBlendShapes(mesh, _weights, _blended);
    const glm::mat4& meshToWorld = GetNode().LocalToWorld();
    const auto bindPoses = mesh.BindPoses();
    _skinMatrices.resize(bindPoses.size());
    for (std::size_t b = 0; b < bindPoses.size(); ++b) {
        // A bone that is gone leaves its vertices where the renderer's node puts them.
        const bool alive = b < _bones.size() && _bones[b] && !_bones[b]->IsDestroyed();
        _skinMatrices[b] = alive ? _bones[b]->LocalToWorld() * bindPoses[b] : meshToWorld;
    }
    Skinning::ApplyBones(mesh, _blended, _skinMatrices, meshToWorld, out);
}

}  // namespace Quorlin::Stage
