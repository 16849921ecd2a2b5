#pragma once

#include "base/Ref.h"
#include "ui/screens/BaseScreenScene.h"

namespace Quorlin::Stage {
class Camera;
class Canvas;
class Node;
class RawImage;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ClickDragHandler;

/// The root of a dressing room's engine scene: its cameras, canvas, the place the character
/// stands in, the image that shows it and the press-and-drag source over that image.
class DressingScreenScene : public BaseScreenScene {
    STAGE_COMPONENT(DressingScreenScene)
public:
    void Bind(Core::Fields& fields) override;

    Core::Ref<Stage::Camera> uiCamera;
    Core::Ref<Stage::Camera> characterCamera;
    Core::Ref<Stage::Canvas> uiCanvas;
    Core::Ref<Stage::Camera> mainCamera;
    Core::Ref<Stage::Node> charPoint;
    Core::Ref<Stage::RawImage> characterProjection;
    Core::Ref<ClickDragHandler> characterClickDragHandler;
    float verticalCharacterScale = 1.0f;
    float verticalCharacterYPosition = 0.0f;
    float horizontalCharacterScale = 1.0f;
    float horizontalCharacterYPosition = 0.0f;
};

}  // namespace Quorlin::Game
