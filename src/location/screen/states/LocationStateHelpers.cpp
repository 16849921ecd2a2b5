#include "location/screen/states/LocationStateHelpers.h"

#include "location/characters/NpcsManager.h"
#include "location/screen/LocationScreen.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game {

Core::Ref<LocationScreen> LocationStateHelpers::CurrentLocationScreen() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    auto* location = screen ? dynamic_cast<LocationScreen*>(screen.Get()) : nullptr;
    return location ? Core::Ref<LocationScreen>(location) : Core::Ref<LocationScreen>();
}

bool LocationStateHelpers::LoadingScreenIsCurrent() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    return screen && dynamic_cast<LoadingScreen*>(screen.Get()) != nullptr;
}

void LocationStateHelpers::HideAllCharacters(const Core::Ref<NpcsManager>& npcs) {
    if (npcs) npcs->HideAll({});
}

}  // namespace Quorlin::Game
