#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace Quorlin::Stage {

class PropertyBlock;
class ShaderMaterial;
class Sprite;

/// The arithmetic of the two mesh shaders, shared by the mesh renderers' draws and the tests.
///
/// Decor: colour = texture x "_Color" x "_Emission" (rgb only; alpha is texture x "_Color").
/// The emission is split into what fits the vertex colour (up to 1) and a boost above 1 that the
/// vertex shader applies from a spare vertex byte, so decor draws batch with sprites.
///
/// Face: the base texture x "_Color", then each make-up layer over it in this order, lips, left
/// and right cheek, left and right eye, blended over by its texture's alpha x its weight:
/// c = layer x w + c x (1 - layer.a x w). A layer whose texture is cleared draws nothing,
/// whatever its weight.
namespace MeshShading {

/// A vertex's boost byte counts 64ths of the colour added on top.
constexpr float EmissionBoostSteps = 64.0f;
/// The highest emission boost a vertex can carry: colour x (1 + boost), boost up to this.
constexpr float MaxEmissionBoost = 255.0f / EmissionBoostSteps;

/// One draw's vertex colour for the decor shader.
struct DecorColor {
    glm::vec4 color{1.0f};   ///< straight RGBA multiplied into the texture
    std::uint8_t boost = 0;  ///< the emission above 1, in 64ths
    /// The factor the GPU applies: colour.rgb x (1 + boost / 64).
    glm::vec4 Applied() const;
};
DecorColor Decor(glm::vec4 color, float emission);

/// The face shader's texture and weight properties, in drawing order.
struct FaceLayerNames {
    std::string_view texture;
    std::string_view alpha;
};
constexpr std::array<FaceLayerNames, 5> FaceLayers{{
    {"_LipsTex", "_LipsAlpha"},
    {"_LCheekTex", "_LCheekTexAlpha"},
    {"_RCheekTex", "_RCheekTexAlpha"},
    {"_LEyeTex", "_LEyeTexAlpha"},
    {"_REyeTex", "_REyeTexAlpha"},
}};

/// A make-up layer that draws: its sprite and weight (0..1).
struct FaceLayer {
    Core::Shared<Sprite> sprite;
    float weight = 0.0f;
};
/// The layers of a face material (with the block's values laid over it) that draw anything:
/// those with a texture and a weight above 0, in drawing order. Returns how many were written.
int ActiveFaceLayers(const ShaderMaterial& material, const PropertyBlock* block, std::array<FaceLayer, 5>& out);

}  // namespace MeshShading

}  // namespace Quorlin::Stage
