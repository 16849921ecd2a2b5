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

    /// The renderers, and by the same index their full and simplified material templates.
    std::vector<Core::Ref<Stage::MeshRenderer>> renderers;
    std::vector<std::string> defaultMaterials;
    std::vector<std::string> simplifiedMaterials;
};

}  // namespace Quorlin::Game
