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

/// What the location camera and screen need of the story, which comes later: the scene decor
/// holds its taps while the camera glides to a decor (`CameraInAction`), and the quest cutscenes
/// take the screen when a current quest waits for one. Empty: no decor listens and no cutscene
/// plays, so the screen goes idle at once.
struct LocationPorts {
    using Done = Core::Callback<void()>;
    using Skins = std::vector<Core::Shared<DecorSkinLibItem>>;

    static inline Core::Callback<void(bool inAction)> DecorCameraInAction;
    // TODO(location): QuestsCutscenesController answers that it will play the current quests' cutscenes.
    static inline Core::Callback<bool()> CutscenesWillPlay;
    // TODO(location): SceneDecorController.InitLocation / LoadLocation / SetSceneDecors.
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId, Done onDone)> InitLocation;
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId)> LoadLocation;
    static inline Core::Callback<void(const Skins& decorSkins)> SetSceneDecors;
    // TODO(location): NpcsStorage.LoadCurrentCharacters for the target character.
    static inline Core::Callback<void(int targetNpcId, Done onDone)> LoadCurrentCharacters;
    // TODO(location): LocationSceneStateMachine: the current state's type name, the idle state, the
    // quest popup state (its confirm or cancel calls `onClosed`).
    static inline Core::Callback<std::string()> CurrentStateName;
    static inline Done SwitchToIdleState;
    static inline Core::Callback<void(int questId, Done onClosed)> ShowQuestPopupState;

    static void SetDecorCameraInAction(bool inAction) {
        if (DecorCameraInAction) DecorCameraInAction(inAction);
    }
    static bool WillCutscenesPlay() { return CutscenesWillPlay && CutscenesWillPlay(); }
    static void Reset() {
        DecorCameraInAction = {};
        CutscenesWillPlay = {};
        InitLocation = {};
        LoadLocation = {};
        SetSceneDecors = {};
        LoadCurrentCharacters = {};
        CurrentStateName = {};
        SwitchToIdleState = {};
        ShowQuestPopupState = {};
    }
};

}  // namespace Quorlin::Game
