/*
 * Binds the scene data of a dressing room to the fields of its root component, through which the
 * screens reach the cameras, the character image and the drag source.
 */
#include "location/dressing/DressingScreenScene.h"

#include "stage/canvas/Canvas.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/fitting/ClickDragHandler.h"

namespace Quorlin::Game {

void DressingScreenScene::Bind(Core::Fields& fields) {
    BaseScreenScene::Bind(fields);
    FIELDS(fields, uiCamera, characterCamera, uiCanvas, mainCamera, charPoint, characterProjection,
           characterClickDragHandler, verticalCharacterScale, verticalCharacterYPosition, horizontalCharacterScale,
           horizontalCharacterYPosition);
    // The four layout numbers are not listed here; each has a default in the header, 1 for scale
    // and 0 for position.
    REQUIRED(fields, uiCamera, characterCamera, uiCanvas, mainCamera, charPoint, characterProjection,
             characterClickDragHandler);
}

STAGE_REGISTER(DressingScreenScene);

}  // namespace Quorlin::Game
