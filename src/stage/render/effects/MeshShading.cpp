/*
 * Turns a decor colour and its emission into a vertex colour plus a boost byte, and picks which
 * make-up layers of a face draw, reading each value through the property block when there is one.
 */
#include "stage/render/effects/MeshShading.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "stage/render/effects/PropertyBlock.h"
#include "stage/render/effects/ShaderMaterial.h"

namespace Quorlin::Stage::MeshShading {

glm::vec4 DecorColor::Applied() const {
    const float factor = 1.0f + static_cast<float>(boost) / EmissionBoostSteps;
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

DecorColor Decor(glm::vec4 color, float emission) {
    // A negative, infinite or NaN emission counts as 0, which gives black with the alpha kept.
    if (!std::isfinite(emission) || emission < 0.0f) emission = 0.0f;
    DecorColor out;
    // Up to 1 the emission darkens the colour itself; above 1 the rest rides in the boost byte.
    const float within = std::min(emission, 1.0f);
    out.color = glm::vec4(glm::vec3(color) * within, color.a);
    // Emission 2.5 keeps the colour whole and leaves 1.5, stored as 96, which Applied turns back
    // into 1 + 96 / 64 = 2.5. The cap keeps the rounded value within 255, so it fits the byte.
    const float boost = std::min(emission - within, MaxEmissionBoost);
    out.boost = static_cast<std::uint8_t>(std::lround(boost * EmissionBoostSteps));
    return out;
}

int ActiveFaceLayers(const ShaderMaterial& material, const PropertyBlock* block, std::array<FaceLayer, 5>& out) {
    int count = 0;
    for (const FaceLayerNames& names : FaceLayers) {
        Core::Shared<Sprite> sprite =
            block ? block->GetTexture(names.texture, &material) : material.GetTexture(names.texture);
        if (!sprite) continue;  // a cleared texture draws nothing, whatever its weight says
        const float weight = block ? block->GetFloat(names.alpha, &material) : material.GetFloat(names.alpha);
        // Written this way round, the test also drops a NaN weight.
        if (!(weight > 0.0f)) continue;
        out[static_cast<std::size_t>(count++)] = FaceLayer{std::move(sprite), std::min(weight, 1.0f)};
    }
    return count;
}

}  // namespace Quorlin::Stage::MeshShading
