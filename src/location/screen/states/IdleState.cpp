/*
 * Wires the location's resting mode: a switched decor goes to the screen's EditDecor, and a click
 * on the selection panel's button leads to the edit-decor state. The listeners are added only
 * while the location screen is current, and _listening carries that fact to PerformExit. The HUD
 * is switched separately, after the wiring.
 */
#include "location/screen/states/IdleState.h"

#include "location/characters/NpcsManager.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/screen/LocationScreen.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationStateHelpers.h"
#include "shell/hud/GameUIController.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

namespace {

Core::Ref<IconButton> SelectionButton() {
    auto hud = GameUIController::Instance();
    auto panel = hud ? hud->GetSelectionPanel() : Core::Ref<SelectionPanel>();
    return panel ? panel->Btn : Core::Ref<IconButton>();
}

}  // namespace

void IdleState::PerformEnter() {
    if (auto screen = LocationStateHelpers::CurrentLocationScreen()) {
        if (auto decors = SceneDecorController::Instance()) decors->OnDecorSwitch.Add(this, &IdleState::OnDecorSwitch);
        if (auto button = SelectionButton()) button->AddClickListener(this, &IdleState::OnSelectionPanelClick);
        _listening = true;
        screen->SetIdleState(false, false, {});
    }
    // While the loading screen is current the HUD is left as it is.
    if (LocationStateHelpers::LoadingScreenIsCurrent()) return;
    if (auto hud = GameUIController::Instance()) hud->SwitchToMain(_enteringScreen);
}

void IdleState::PerformExit() {
    if (auto decors = SceneDecorController::Instance()) {
        decors->OnDecorSwitch.Remove(this, &IdleState::OnDecorSwitch);
        if (_npcsManager) _npcsManager->SetBlendParam(0);
    }
    // The flag decides, not a new look at the current screen, because the screen may have changed
    // since entry and the button would then keep its listener.
    if (_listening)
        if (auto button = SelectionButton()) button->RemoveClickListener(this, &IdleState::OnSelectionPanelClick);
    _listening = false;
}

void IdleState::OnDecorSwitch(Core::Ref<SceneDecor> decor) {
    if (auto screen = LocationStateHelpers::CurrentLocationScreen()) screen->EditDecor(decor, {});
}

void IdleState::OnSelectionPanelClick(Core::Ref<BaseButton>) {
    if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToEditDecorState();
}

}  // namespace Quorlin::Game
