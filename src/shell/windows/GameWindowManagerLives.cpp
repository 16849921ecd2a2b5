// The openers of the lives windows.
#include "level/windows/LivesBuyWindow.h"
#include "level/windows/LivesUnlimitedWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

// An empty result means the window could not be loaded. `callback` is then dropped without being
// run, so a caller that waits on it must check the returned reference. Load fills the window
// before OpenLoaded gives it to be shown.
Core::Ref<LivesBuyWindow> GameWindowManager::OpenLivesBuyWindow(Core::Callback<void()> callback, bool useQueue) {
    auto window = LoadMainUiWindow<LivesBuyWindow>("LivesBuyWindow");
    if (!window) return {};
    window->Load(std::move(callback));
    return Core::RefCast<LivesBuyWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<LivesUnlimitedWindow> GameWindowManager::OpenLivesUnlimitedWindow(bool useQueue) {
    auto window = LoadMainUiWindow<LivesUnlimitedWindow>("LivesUnlimitedWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<LivesUnlimitedWindow>(OpenLoaded(window, useQueue));
}

}  // namespace Quorlin::Game
