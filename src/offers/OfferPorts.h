#pragma once

#include "base/Callback.h"

namespace Quorlin::Game {

/// What the offers need of the views; the app wires them. An empty port answers no.
class OfferPorts {
public:
    /// Whether the shown location's scene decors are loaded.
    static inline Core::Callback<bool()> SceneDecorControllerExists;

    static bool HasSceneDecorController() { return SceneDecorControllerExists && SceneDecorControllerExists(); }
    static void Reset() { SceneDecorControllerExists.Reset(); }
};

}  // namespace Quorlin::Game
