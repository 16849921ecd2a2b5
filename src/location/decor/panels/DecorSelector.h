#pragma once

#include <glm/vec2.hpp>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Camera;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The ring that grows under the finger while a decor is held.
class DecorSelector : public Stage::Component {
    STAGE_COMPONENT(DecorSelector)
public:
    /// Takes the camera that draws the canvas the ring sits on.
    void Init(Core::Ref<Stage::Camera> camera);
    /// Puts the ring at a screen point and shows it.
    void ShowOn(glm::vec2 screenPoint);
    void Hide();
    void Dispose();
    bool IsShown() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Camera> _camera;
    Core::Ref<Stage::RectTransform> _uiCanvas;
};

}  // namespace Quorlin::Game
