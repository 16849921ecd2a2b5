#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Sits on the root canvas and keeps its four world corners (bottom-left, top-left, top-right,
/// bottom-right) for the panels, recomputed only when the canvas changes size.
class RootCanvasController : public Stage::Component {
    STAGE_COMPONENT(RootCanvasController)

public:
    const std::array<glm::vec3, 4>& Corners() const { return _corners; }
    Core::Ref<Stage::CanvasScaler> CanvasScaler() const { return _canvasScaler; }
    Core::Ref<Stage::RectTransform> Transform() const { return _transform; }
    /// Raised after the canvas and everything in it were laid out at a new size.
    Core::Event<> CornersChanged;

    void OnCreated() override;
    void OnRectChanged() override;

private:
    void Init();

    std::array<glm::vec3, 4> _corners{};
    Core::Ref<Stage::Canvas> _canvas;
    Core::Ref<Stage::CanvasScaler> _canvasScaler;
    Core::Ref<Stage::RectTransform> _transform;
    bool _initialized = false;
};

}  // namespace Quorlin::Game
