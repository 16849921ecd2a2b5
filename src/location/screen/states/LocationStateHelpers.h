#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

class GameUIController;
class LocationScreen;
class NpcsManager;

/// What the location states reach on entry and exit: the screen shown and whether it is the
/// loading screen, the HUD, the characters' walkers.
struct LocationStateHelpers {
    static Core::Ref<LocationScreen> CurrentLocationScreen();
    static bool LoadingScreenIsCurrent();
    static void HideAllCharacters(const Core::Ref<NpcsManager>& npcs);
};

}  // namespace Quorlin::Game
