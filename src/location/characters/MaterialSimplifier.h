#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class MeshRenderer;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Renderers with a full and a simplified material, switched by the character's setting.
class MaterialSimplifier : public Stage::Component {
    STAGE_COMPONENT(MaterialSimplifier)
public:
    /// Every listed renderer gets its simplified material when true, its full one when false.
    void ToggleMaterials(bool toSimplified);

    void Bind(Core::Fields& fields) override;

    /// One renderer with its full and its simplified material template.
    struct SimplificationInfo {
        Core::Ref<Stage::MeshRenderer> renderer;
        std::string defaultMaterial;
        std::string simplifiedMaterial;
        void Bind(Core::Fields& fields);
    };
    std::vector<SimplificationInfo> _infos;
};

}  // namespace Quorlin::Game
