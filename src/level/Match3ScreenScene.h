#pragma once

#include "base/Ref.h"
#include "ui/screens/BaseScreenScene.h"

namespace Quorlin::Stage {
class Camera;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The root component of the scene "Match3": the cameras, containers and board layers that the
/// scene's template binds.
class Match3ScreenScene : public BaseScreenScene {
    STAGE_COMPONENT(Match3ScreenScene)

public:
    void Bind(Core::Fields& fields) override;

    /// The board's layer nodes; tile views live under `tiles`, which the page switch slides.
    struct BoardLayers {
        Core::Ref<Stage::Node> underTiles;
        Core::Ref<Stage::Node> tiles;
        Core::Ref<Stage::Node> extraTiles;
        Core::Ref<Stage::Node> bar;
        Core::Ref<Stage::Node> sky;
        Core::Ref<Stage::Node> skyFx;
    };

    Core::Ref<Stage::Camera> bgCamera;
    Core::Ref<Stage::Node> bgContainer;
    Core::Ref<Stage::Camera> boardCamera;
    Core::Ref<Stage::Node> board;
    Core::Ref<Stage::Node> poolContainer;
    BoardLayers boardLayers;
};

}  // namespace Quorlin::Game
