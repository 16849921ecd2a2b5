#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class MeshRenderer;
}

namespace Quorlin::Game {

/// Names the renderer of a hair skin that takes the hair colour material.
class HairColorRenderer : public Stage::Component {
    STAGE_COMPONENT(HairColorRenderer)
public:
    /// The set renderer; logs the art error and gives none when it is not set.
    Core::Ref<Stage::MeshRenderer> Renderer() const;

    void Bind(Core::Fields& fields) override;

    Core::Ref<Stage::MeshRenderer> _renderer;
};

}  // namespace Quorlin::Game
