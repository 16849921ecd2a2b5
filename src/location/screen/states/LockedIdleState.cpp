/*
 * On entry, deactivates the characters, empties the HUD and deactivates the camera, skipping
 * whichever is absent; nothing here turns them on again.
 */
#include "location/screen/states/LockedIdleState.h"

#include "location/characters/NpcsManager.h"
#include "location/screen/CameraController.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

void LockedIdleState::PerformEnter() {
    if (_npcsManager) _npcsManager->Deactivate();
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    if (_cameraController) _cameraController->Deactivate();
}

}  // namespace Quorlin::Game
