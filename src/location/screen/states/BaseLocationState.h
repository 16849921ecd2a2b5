#pragma once

#include "base/Ref.h"
#include "framework/states/BaseState.h"

namespace Quorlin::Game {

class CameraController;
class NpcsManager;

/// A mode of the location screen: on entry and exit it switches the HUD, the characters, the
/// camera and the decor selection.
class BaseLocationState : public Core::BaseState {
public:
    explicit BaseLocationState(std::string type);

protected:
    Core::Ref<CameraController> _cameraController;
    Core::Ref<NpcsManager> _npcsManager;
};

}  // namespace Quorlin::Game
