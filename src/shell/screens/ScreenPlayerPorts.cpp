/*
 * Passes the player's screen requests on to the screen manager and the HUD menu, casting plain
 * integers to their enums. If the target does not exist, the request is dropped and its callback
 * is not called.
 */
#include "shell/screens/ScreenPlayerPorts.h"

#include "library/records/SkinKinds.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/screens/ScreenManager.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Game {

void ScreenPlayerPorts::SwitchToLocationScreen(std::int32_t npcId, Callback<void()> onShown) {
    if (auto screens = ScreenManager::Instance())
        screens->SwitchToLocationScreen(npcId, nullptr, nullptr, std::move(onShown), false);
}

void ScreenPlayerPorts::SwitchToDressingScreen(std::int32_t dressingType, std::int32_t npcId, Callback<void()> onDone) {
    // The cast checks nothing; a number that is no dressing kind throws later, in
    // ScreenNames::GetDressing.
    if (auto screens = ScreenManager::Instance())
        screens->SwitchToDressingScreen(static_cast<DressingType>(dressingType), npcId, nullptr, nullptr,
                                        std::move(onDone));
}

void ScreenPlayerPorts::SetSelectedSceneType(std::int32_t sceneType) {
    if (auto menu = MenuPanel::Instance()) menu->SetSelectedSceneType(static_cast<MainScreenType>(sceneType));
}

}  // namespace Quorlin::Game
