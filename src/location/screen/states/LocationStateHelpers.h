#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

class GameUIController;
class IconButton;
class LocationScreen;
class NpcsManager;

/// What the location states reach on entry and exit: the screen shown and whether it is the
/// loading screen, the HUD and its selection end button, the characters' walkers.
struct LocationStateHelpers {
    static Core::Ref<LocationScreen> CurrentLocationScreen();
    static bool LoadingScreenIsCurrent();
    static void HideAllCharacters(const Core::Ref<NpcsManager>& npcs);
    /// The button of the HUD's selection end panel, when there is one.
    static Core::Ref<IconButton> SelectionEndButton();
};

}  // namespace Quorlin::Game
