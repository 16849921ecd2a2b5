/*
 * Looks up the camera controller and the characters' manager once, at construction, for the
 * derived states to use.
 */
#include "location/screen/states/BaseLocationState.h"

#include "location/characters/NpcsManager.h"
#include "location/screen/CameraController.h"

namespace Quorlin::Game {

BaseLocationState::BaseLocationState(std::string type)
    : BaseState(std::move(type)),
      _cameraController(CameraController::Instance()),
      _npcsManager(NpcsManager::Instance()) {}

}  // namespace Quorlin::Game
