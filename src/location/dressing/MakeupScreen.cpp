/*
 * Moves the character camera to the height the character itself reports and sizes its view as a
 * share of the UI camera's.
 */
#include "location/dressing/MakeupScreen.h"

#include "location/characters/SceneCharacter.h"
#include "location/dressing/DressingScreenScene.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

MakeupScreen::MakeupScreen() : DressingScreen(Game::DressingType::Makeup) {}

void MakeupScreen::OnCharacterCreated() {
    if (!_character || !_sceneRefs || !_sceneRefs->characterCamera || !_sceneRefs->uiCamera) return;
    auto& camera = *_sceneRefs->characterCamera;
    auto position = camera.GetNode().Position();
    camera.GetNode().SetPosition({position.x, _character->MakeupCameraYPosition(), position.z});
    // Starting from the UI camera's size keeps repeated calls from compounding: size 5 with scale
    // 0.4 gives 2 each time.
    camera.SetOrthographicSize(_sceneRefs->uiCamera->OrthographicSize() * _character->MakeupCameraScale());
}

}  // namespace Quorlin::Game
