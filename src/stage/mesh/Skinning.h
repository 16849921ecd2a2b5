#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Quorlin::Stage {

class Mesh;

/// CPU skinning: a mesh's positions after its blend shapes and bones.
namespace Skinning {

/// Positions with the blend shapes applied: position + sum of (weight / 100) x delta. `weights`
/// holds one weight per shape of the mesh (missing ones count as 0).
void ApplyBlendShapes(const Mesh& mesh, std::span<const float> weights, std::vector<glm::vec3>& out);

/// World positions of `local` (the blended positions): each vertex moved by its bones, sum of
/// weight x skin matrix, where a bone's skin matrix is its world matrix x its bind pose. A mesh
/// without a skin, or `skinMatrices` that do not cover its bones, is placed by `meshToWorld`.
void ApplyBones(const Mesh& mesh, std::span<const glm::vec3> local, std::span<const glm::mat4> skinMatrices,
                const glm::mat4& meshToWorld, std::vector<glm::vec3>& out);

}  // namespace Skinning

}  // namespace Quorlin::Stage
