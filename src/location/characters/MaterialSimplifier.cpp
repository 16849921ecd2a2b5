/*
 * Swaps the shared material of the listed renderers between two templates named in their bound
 * fields.
 */
#include "location/characters/MaterialSimplifier.h"

#include "stage/mesh/MeshRenderer.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

void MaterialSimplifier::SimplificationInfo::Bind(Core::Fields& fields) {
    FIELDS(fields, renderer, defaultMaterial, simplifiedMaterial);
    // Both fields are plain strings, so these marks are what declares them to be template names.
    Stage::MarkAsset(fields, "defaultMaterial", Stage::AssetKind::Template);
    Stage::MarkAsset(fields, "simplifiedMaterial", Stage::AssetKind::Template);
}

void MaterialSimplifier::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _infos);
}

void MaterialSimplifier::ToggleMaterials(bool toSimplified) {
    for (auto& info : _infos) {
        const std::string& name = toSimplified ? info.simplifiedMaterial : info.defaultMaterial;
        // An entry without a renderer, or without a name for the wanted side, keeps its present
        // material, and so does one whose material does not load.
        if (!info.renderer || name.empty()) continue;
        if (auto material = Stage::MaterialAsset::Load(name)) info.renderer->SetSharedMaterial(material);
    }
}

STAGE_REGISTER(MaterialSimplifier);

}  // namespace Quorlin::Game
