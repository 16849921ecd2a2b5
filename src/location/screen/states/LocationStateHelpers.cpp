/*
 * Looks up shared shell objects through their global instances and returns an empty reference or
 * false when a link in the chain is absent, so that location states can ask even while there is no
 * screen or HUD.
 */
#include "location/screen/states/LocationStateHelpers.h"

#include "location/characters/NpcsManager.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/screen/LocationScreen.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/screens/ScreenManager.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

Core::Ref<LocationScreen> LocationStateHelpers::CurrentLocationScreen() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    // The cast yields null when another kind of screen is current, and the caller then gets an
    // empty reference.
    auto* location = screen ? dynamic_cast<LocationScreen*>(screen.Get()) : nullptr;
    return location ? Core::Ref<LocationScreen>(location) : Core::Ref<LocationScreen>();
}

bool LocationStateHelpers::LoadingScreenIsCurrent() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    // False also when there is no current screen at all.
    return screen && dynamic_cast<LoadingScreen*>(screen.Get()) != nullptr;
}

void LocationStateHelpers::HideAllCharacters(const Core::Ref<NpcsManager>& npcs) {
    if (npcs) npcs->HideAll({});
}

Core::Ref<IconButton> LocationStateHelpers::SelectionEndButton() {
    auto hud = GameUIController::Instance();
    auto panel = hud ? hud->GetSelectionEndPanel() : Core::Ref<SelectionEndPanel>();
    return panel ? panel->Btn : Core::Ref<IconButton>();
}

}  // namespace Quorlin::Game
