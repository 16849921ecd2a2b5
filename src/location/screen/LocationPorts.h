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

/// What the location screen, its camera and its states need of the story and of the decor that
/// the art scenes hold: the decor controller takes a location's rooms and holds its taps while
/// the camera glides (`CameraInAction`); the character store loads the location's characters;
/// the quest cutscenes and the curtain follow the screen and the cutscene state. `app/` wires
/// them; empty ones do nothing (no cutscene plays, so the screen goes idle at once).
struct LocationPorts {
    using Done = Core::Callback<void()>;
    using Skins = std::vector<Core::Shared<DecorSkinLibItem>>;

    static inline Core::Callback<void(bool inAction)> DecorCameraInAction;
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId, Done onDone)> InitLocation;
    static inline Core::Callback<void(Core::Ref<Stage::Node> roomsRoot, int locationId)> LoadLocation;
    static inline Core::Callback<void(const Skins& decorSkins)> SetSceneDecors;
    static inline Core::Callback<void(int targetNpcId, Done onDone)> LoadCurrentCharacters;
    /// Reloads the skins of every stored instance of a character.
    static inline Core::Callback<void(int npcId)> UpdateNpcSkins;

    /// The quest cutscenes: whether they will play the current quests' ones, their activation with
    /// the screen, the restore of the previous session's, and the repair of their bindings after
    /// a decor changed.
    static inline Core::Callback<bool()> CutscenesWillPlay;
    static inline Done ActivateCutscenes;
    static inline Done DeactivateCutscenes;
    static inline Done RestorePreviousSessionCutscenes;
    static inline Done RepairCutsceneBindings;
    /// The curtain over the scene during a cutscene.
    static inline Done ActivateCurtain;
    static inline Done DeactivateCurtain;
    static inline Done ShowCurtain;
    static inline Done HideCurtain;

    static void SetDecorCameraInAction(bool inAction) {
        if (DecorCameraInAction) DecorCameraInAction(inAction);
    }
    static bool WillCutscenesPlay() { return CutscenesWillPlay && CutscenesWillPlay(); }
    /// Calls a port when it is wired.
    static void Call(const Done& port) {
        if (port) port();
    }
    static void Reset() {
        DecorCameraInAction = {};
        InitLocation = {};
        LoadLocation = {};
        SetSceneDecors = {};
        LoadCurrentCharacters = {};
        UpdateNpcSkins = {};
        CutscenesWillPlay = {};
        ActivateCutscenes = {};
        DeactivateCutscenes = {};
        RestorePreviousSessionCutscenes = {};
        RepairCutsceneBindings = {};
        ActivateCurtain = {};
        DeactivateCurtain = {};
        ShowCurtain = {};
        HideCurtain = {};
    }
};

}  // namespace Quorlin::Game
