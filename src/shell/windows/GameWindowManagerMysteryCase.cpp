// The openers of the mystery-case windows: each window object comes from the event's UI bundle,
// is made once and kept for reuse.
#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseBadBoxWindow.h"
#include "events/timed/ui/mysterycase/MysteryCaseQuitWindow.h"
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"
#include "framework/Debug.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {
namespace {

/// The window of that class from the mystery case's UI bundle; none while the event or its
/// bundle is missing (logged).
template <class T>
Core::Ref<T> LoadMysteryCaseWindow(std::string_view name) {
    // Each link may be missing: no player gives no event, and no event gives a null factory. The
    // node is tested afterwards, so these cases all end in the one warning below.
    auto player = Player::Instance();
    auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
    auto node = GameWindowManager::LoadWindowAsset(name, event ? event->MysteryCaseFactory() : nullptr, {}, true);
    auto window = node ? node->GetComponent<T>() : Core::Ref<T>();
    // Also catches a node that was loaded but does not carry a T component.
    if (!window)
        Core::Debug::LogWarning("GameWindowManager: no " + std::string(name) + " in the mystery case's bundle");
    return window;
}

// Hands an already filled window to the manager and returns that same window, not a result of
// Open. With no window or no manager nothing is opened and the result is empty.
template <class T>
Core::Ref<BaseWindow> Opened(const Core::Ref<T>& window, bool useQueue) {
    auto manager = WindowManager::Instance();
    if (!window || !manager) return {};
    manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return window;
}

}  // namespace

// With no window to close later, `onClose` is run here at once, so whoever waits for the closing
// can go on. It then runs before this method returns, and the caller must be ready for that.
Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseWindow(MysteryCaseWindowState state, bool useQueue,
                                                               Core::Callback<void()> onClose) {
    auto window = LoadMysteryCaseWindow<MysteryCaseWindow>("MysteryCaseWindow");
    if (!window) {
        if (onClose) onClose();
        return {};
    }
    // Load comes before Opened so that the manager receives a window that already has its state
    // and its close callback.
    window->Load(state, std::move(onClose));
    return Opened(window, useQueue);
}

// A window that cannot be loaded is reported as the answer false, before the empty result is
// returned. In the callback alone this looks the same as a false given by the window itself.
Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseBadBoxWindow(Core::Callback<void(bool)> onClose,
                                                                     bool useQueue) {
    auto window = LoadMysteryCaseWindow<MysteryCaseBadBoxWindow>("MysteryCaseBadBoxWindow");
    if (!window) {
        if (onClose) onClose(false);
        return {};
    }
    window->Load(std::move(onClose));
    return Opened(window, useQueue);
}

// `isQuit` only matters to the window's Load. As with the bad-box window, a missing window answers
// false through `onClose` during the call.
Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseQuitWindow(bool isQuit, Core::Callback<void(bool)> onClose,
                                                                   bool useQueue) {
    auto window = LoadMysteryCaseWindow<MysteryCaseQuitWindow>("MysteryCaseQuitWindow");
    if (!window) {
        if (onClose) onClose(false);
        return {};
    }
    window->Load(isQuit, std::move(onClose));
    return Opened(window, useQueue);
}

}  // namespace Quorlin::Game
