#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Keeps the camera on its node looking at a root canvas: centred on it, and as high as the
/// canvas, so one canvas unit covers the scaler's pixels in either orientation.
class UiCamera : public Stage::Component {
    STAGE_COMPONENT(UiCamera)

public:
    void Follow(Core::Ref<Stage::Node> canvas);
    void OnLateUpdate() override;

private:
    void Aim();

    Core::Ref<Stage::Node> _canvas;
};

}  // namespace Quorlin::Game
