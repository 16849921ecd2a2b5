#pragma once

#include "base/Callback.h"

namespace Quorlin::Game {

/// What the location camera and screen need of the story, which comes later: the scene decor
/// holds its taps while the camera glides to a decor (`CameraInAction`), and the quest cutscenes
/// take the screen when a current quest waits for one. Empty: no decor listens and no cutscene
/// plays, so the screen goes idle at once.
struct LocationPorts {
    static inline Core::Callback<void(bool inAction)> DecorCameraInAction;
    // TODO(location): QuestsCutscenesController answers that it will play the current quests' cutscenes.
    static inline Core::Callback<bool()> CutscenesWillPlay;

    static void SetDecorCameraInAction(bool inAction) {
        if (DecorCameraInAction) DecorCameraInAction(inAction);
    }
    static bool WillCutscenesPlay() { return CutscenesWillPlay && CutscenesWillPlay(); }
    static void Reset() {
        DecorCameraInAction = {};
        CutscenesWillPlay = {};
    }
};

}  // namespace Quorlin::Game
