#pragma once

#include "base/Callback.h"

namespace Quorlin::Game {

/// What the location camera and screen tell the location's scene decor, which comes later: the
/// decor holds its taps while the camera glides to a decor (`CameraInAction`). Empty: nobody
/// listens.
struct LocationPorts {
    static inline Core::Callback<void(bool inAction)> DecorCameraInAction;

    static void SetDecorCameraInAction(bool inAction) {
        if (DecorCameraInAction) DecorCameraInAction(inAction);
    }
    static void Reset() { DecorCameraInAction = {}; }
};

}  // namespace Quorlin::Game
