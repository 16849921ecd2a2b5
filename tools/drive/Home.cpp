#include "drive/Home.h"

#include "shell/screens/ScreenManager.h"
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

}  // namespace Quorlin::Game::Drive
