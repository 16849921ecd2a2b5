#include "location/characters/MaterialSimplifier.h"

#include "stage/mesh/MeshRenderer.h"
#include "stage/render/MaterialAsset.h"
#include "stage/render/ShaderMaterial.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

void MaterialSimplifier::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, renderers, defaultMaterials, simplifiedMaterials);
}

void MaterialSimplifier::ToggleMaterials(bool toSimplified) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        const auto& names = toSimplified ? simplifiedMaterials : defaultMaterials;
        if (i >= names.size()) continue;
        if (auto material = Stage::MaterialAsset::Load(names[i])) renderers[i]->SetSharedMaterial(material);
    }
}

STAGE_REGISTER(MaterialSimplifier);

}  // namespace Quorlin::Game
