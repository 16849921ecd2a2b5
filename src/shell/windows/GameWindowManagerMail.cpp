// The opener of the mail window.
#include "meta/windows/mail/MailWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

// When the window cannot be loaded, `onClose` is not run; the caller learns of it from the empty
// result alone.
Core::Ref<MailWindow> GameWindowManager::OpenMailWindow(Core::Callback<void()> onClose, bool useQueue) {
    auto window = LoadMainUiWindow<MailWindow>("MailWindow");
    if (!window) return {};
    window->Load(std::move(onClose));
    return Core::RefCast<MailWindow>(OpenLoaded(window, useQueue));
}

}  // namespace Quorlin::Game
