/*
 * Asks the screen manager for its current screen and casts it; no manager or another screen type
 * gives an empty reference.
 */
#include "location/cutscenes/CurrentLocation.h"

#include "location/screen/LocationScreen.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game {

Core::Ref<LocationScreen> CurrentLocationScreen() {
    auto manager = ScreenManager::Instance();
    return manager ? Core::RefCast<LocationScreen>(manager->CurrentScreen()) : Core::Ref<LocationScreen>();
}

}  // namespace Quorlin::Game
