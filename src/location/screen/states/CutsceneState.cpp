/*
 * Clears the location for a story scene on entry and takes the curtain away on exit. Exit restores
 * neither the characters nor the HUD, so the HUD stays empty until something else switches it.
 */
#include "location/screen/states/CutsceneState.h"

#include "location/cutscenes/CurtainController.h"
#include "location/screen/states/LocationStateHelpers.h"
#include "shell/hud/GameUIController.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

void CutsceneState::PerformEnter() {
    if (LocationStateHelpers::CurrentLocationScreen()) LocationStateHelpers::HideAllCharacters(_npcsManager);
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    if (auto windows = WindowManager::Instance()) windows->CloseAllWindows(false);
    if (auto curtain = CurtainController::Instance()) curtain->ShowCurtain();
}

void CutsceneState::PerformExit() {
    if (auto curtain = CurtainController::Instance()) curtain->HideCurtain();
}

}  // namespace Quorlin::Game
