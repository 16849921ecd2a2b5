#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class DecorSkinLibItem;

/// What the location camera, the art scenes and the screen hand on: the decor controller takes a
/// location's rooms and holds its taps while the camera glides (`CameraInAction`); the character
/// store loads the location's characters. `app/` wires them; empty ones do nothing.
struct LocationPorts {
    using Done = Core::Callback<void()>;
    using Skins = std::vector<Core::Shared<DecorSkinLibItem>>;

    static inline Core::Callback<void(bool inAction)> DecorCameraInAction;
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId, Done onDone)> InitLocation;
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId)> LoadLocation;
    static inline Core::Callback<void(const Skins& decorSkins)> SetSceneDecors;
    static inline Core::Callback<void(int targetNpcId, Done onDone)> LoadCurrentCharacters;

    static void SetDecorCameraInAction(bool inAction) {
        if (DecorCameraInAction) DecorCameraInAction(inAction);
    }
    static void Reset() {
        DecorCameraInAction = {};
        InitLocation = {};
        LoadLocation = {};
        SetSceneDecors = {};
        LoadCurrentCharacters = {};
    }
};

}  // namespace Quorlin::Game
