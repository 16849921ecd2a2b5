/*
 * Shows the HUD's skin-editing mode with the decor selector blocked, until the selection-end
 * button sends the state machine to idle. Exit takes back the listener and the block, but leaves
 * the HUD and the hidden characters to whatever comes next.
 */
#include "location/screen/states/EditDecorState.h"

#include "location/decor/SceneDecorController.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationStateHelpers.h"
#include "shell/hud/GameUIController.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

EditDecorState::EditDecorState() : BaseLocationState(TYPE), _sceneDecorController(SceneDecorController::Instance()) {}

void EditDecorState::PerformEnter() {
    if (_sceneDecorController) _sceneDecorController->BlockSelector(true);
    if (auto hud = GameUIController::Instance()) hud->SwitchToEditSkin();
    LocationStateHelpers::HideAllCharacters(_npcsManager);
    if (auto button = LocationStateHelpers::SelectionEndButton())
        button->AddClickListener(this, &EditDecorState::OnSelectionEndClick);
}

void EditDecorState::PerformExit() {
    if (auto button = LocationStateHelpers::SelectionEndButton())
        button->RemoveClickListener(this, &EditDecorState::OnSelectionEndClick);
    if (_sceneDecorController) _sceneDecorController->BlockSelector(false);
}

void EditDecorState::OnSelectionEndClick(Core::Ref<BaseButton>) {
    // The argument is enteringScreen: the player is already in the location, so this return to
    // idle does not count as an arrival.
    if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToIdleState(false);
}

}  // namespace Quorlin::Game
