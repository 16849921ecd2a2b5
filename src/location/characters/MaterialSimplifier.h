#pragma once

#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Material;
class MeshRenderer;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Renderers with a full and a simplified material, switched by the character's setting.
class MaterialSimplifier : public Stage::Component {
    STAGE_COMPONENT(MaterialSimplifier)
public:
    struct SimplificationInfo {
        Core::Ref<Stage::MeshRenderer> renderer;
        Core::Shared<Stage::Material> defaultMaterial;
        Core::Shared<Stage::Material> simplifiedMaterial;
    };

    /// Every listed renderer gets its simplified material when true, its full one when false.
    void ToggleMaterials(bool toSimplified);
    std::vector<SimplificationInfo>& Infos() { return _infos; }

    void Bind(Core::Fields& fields) override;

private:
    std::vector<SimplificationInfo> _infos;
};

}  // namespace Quorlin::Game
