#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The rectangle a location's main camera stays inside, given by four marker nodes of the art
/// scene. Markers left unset in the template are looked up by their names among the scene's
/// objects when the component first comes up.
class CameraBounds : public Stage::Component {
    STAGE_COMPONENT(CameraBounds)
public:
    Core::Ref<Stage::Node> Left;
    Core::Ref<Stage::Node> Right;
    Core::Ref<Stage::Node> Top;
    Core::Ref<Stage::Node> Bottom;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    Core::Ref<Stage::Node> FindInScene(std::string_view name) const;
};

}  // namespace Quorlin::Game
