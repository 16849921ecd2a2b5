// The openers of the mystery-case windows.
#include "events/timed/MysteryCaseEventController.h"
#include "framework/Debug.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseWindow(MysteryCaseWindowState /*state*/, bool /*useQueue*/,
                                                               Core::Callback<void()> onClose) {
    // TODO(events): the cached "MysteryCaseWindow" from the event's asset factory, Load, open.
    Core::Debug::LogWarning("MysteryCaseWindow is not available");
    if (onClose) onClose();
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseBadBoxWindow(Core::Callback<void(bool)> onClose,
                                                                     bool /*useQueue*/) {
    // TODO(events): the cached "MysteryCaseBadBoxWindow" from the event's asset factory, Load, open.
    Core::Debug::LogWarning("MysteryCaseBadBoxWindow is not available");
    if (onClose) onClose(false);
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenMysteryCaseQuitWindow(bool /*isQuit*/, Core::Callback<void(bool)> onClose,
                                                                   bool /*useQueue*/) {
    // TODO(events): the cached "MysteryCaseQuitWindow" from the event's asset factory, Load, open.
    Core::Debug::LogWarning("MysteryCaseQuitWindow is not available");
    if (onClose) onClose(false);
    return {};
}

}  // namespace Quorlin::Game
