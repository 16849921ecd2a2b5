/*
 * Moves mesh positions in two stages, blend shapes in local space and then bones into world space,
 * the output of the first being the input of the second.
 */
#include "stage/mesh/Skinning.h"

#include "stage/mesh/Mesh.h"

namespace Quorlin::Stage::Skinning {

void ApplyBlendShapes(const Mesh& mesh, std::span<const float> weights, std::vector<glm::vec3>& out) {
    const auto positions = mesh.Positions();
    out.assign(positions.begin(), positions.end());
    const int shapes = std::min(mesh.BlendShapeCount(), static_cast<int>(weights.size()));
    for (int s = 0; s < shapes; ++s) {
        // A weight of 50 moves a vertex with delta (0, -3, 0) by -1.5 in y.
        const float amount = weights[static_cast<std::size_t>(s)] / 100.0f;
        if (amount == 0.0f) continue;
        const auto& deltas = mesh.GetBlendShape(s).deltas;
        for (std::size_t v = 0; v < out.size(); ++v) out[v] += deltas[v] * amount;
    }
}

void ApplyBones(const Mesh& mesh, std::span<const glm::vec3> local, std::span<const glm::mat4> skinMatrices,
                const glm::mat4& meshToWorld, std::vector<glm::vec3>& out) {
    out.resize(local.size());
    const auto weights = mesh.BoneWeights();
    // The loop below indexes weights by vertex and matrices by bone, so both sizes are settled
    // here.
    if (!mesh.HasSkin() || skinMatrices.size() < mesh.BindPoses().size() || weights.size() != local.size()) {
        for (std::size_t v = 0; v < local.size(); ++v) out[v] = glm::vec3(meshToWorld * glm::vec4(local[v], 1.0f));
        return;
    }
    for (std::size_t v = 0; v < local.size(); ++v) {
        const BoneWeight& w = weights[v];
        const glm::vec4 p(local[v], 1.0f);
        glm::vec3 sum{0.0f};
        // Sums are not normalised: weights adding up to less than 1 pull the vertex towards the
        // world origin.
        for (int i = 0; i < 4; ++i)
            if (w.weights[i] != 0.0f) sum += glm::vec3(skinMatrices[w.bones[i]] * p) * w.weights[i];
        out[v] = sum;
    }
}

}  // namespace Quorlin::Stage::Skinning
