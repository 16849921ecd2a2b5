/*
 * Tells from the screen manager and the switch overlay whether the game rests on a usable screen
 * and whether a cover hides it. HomeState returns the first obstacle it meets as text, and
 * HomeReady tests for its final "home", so the two strings must stay equal.
 */
#include "drive/Home.h"

#include "shell/screens/ScreenManager.h"
#include "stage/scene/Node.h"
#include "ui/overlays/ScreenSwitchOverlay.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::string_view kLoadingScreen = "Loading";

}  // namespace

std::string HomeState() {
    auto screens = ScreenManager::Instance();
    if (!screens) return "no screen manager";
    if (screens->State() != BaseScreenManager::StateType::Standby) return "the screen manager is switching";
    auto screen = screens->CurrentScreen();
    if (!screen) return "no screen";
    if (screen->Name() == kLoadingScreen) return "the loading screen";
    return "home";
}

bool HomeReady() { return HomeState() == "home"; }

bool ScreenCovered() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : nullptr;
    // A missing manager also ends here, as its screen is null.
    if (!screen || screen->Name() == kLoadingScreen) return true;
    auto cover = ScreenSwitchOverlay::Instance();
    return cover && cover->GetNode().ActiveInHierarchy();
}

}  // namespace Quorlin::Game::Drive
