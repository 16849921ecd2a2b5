#pragma once

#include "player/PlayerPorts.h"

namespace Quorlin::Game {

/// The player's ports onto the screens: switches of the story and the soft restart, answered by
/// the screen manager and the HUD's menu. The app hands one object to PlayerPorts::Screens and
/// PlayerPorts::Restart.
class ScreenPlayerPorts : public IScreenPort, public IRestartPort {
public:
    void SwitchToLocationScreen(std::int32_t npcId, Callback<void()> onShown) override;
    void SwitchToDressingScreen(std::int32_t dressingType, std::int32_t npcId, Callback<void()> onDone) override;
    void SetSelectedSceneType(std::int32_t sceneType) override;
    /// A restart in a state that allows none (a switch under way) is skipped.
    void SoftRestart(bool reloadLibrary) override;
    void ShowDeveloperOverlay() override;
};

}  // namespace Quorlin::Game
