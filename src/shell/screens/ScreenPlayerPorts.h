#pragma once

#include "player/PlayerPorts.h"

namespace Quorlin::Game {

/// The player's port onto the screens: the story's switches, answered by the screen manager, and
/// the HUD menu's mark of the screen shown. The app hands it to PlayerPorts::Screens.
class ScreenPlayerPorts : public IScreenPort {
public:
    void SwitchToLocationScreen(std::int32_t npcId, Callback<void()> onShown) override;
    void SwitchToDressingScreen(std::int32_t dressingType, std::int32_t npcId, Callback<void()> onDone) override;
    void SetSelectedSceneType(std::int32_t sceneType) override;
};

}  // namespace Quorlin::Game
