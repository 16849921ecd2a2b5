/*
 * Passes the sign-in's window requests to the openers of GameWindowManager and its overlay
 * requests to the HUD controller. The error and reward requests must call back even when no window
 * opens, so they run the caller's callback themselves if the opener returns false. The overlay
 * requests do nothing while there is no HUD instance.
 */
#include "shell/windows/SocialWindowsPort.h"

#include "meta/windows/signin/SocialLoginErrorWindow.h"
#include "meta/windows/signin/SocialLoginRewardWindow.h"
#include "meta/windows/signin/SocialLoginWindow.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

void SocialWindowsPort::OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onLogin, bool queued) {
    GameWindowManager::OpenSocialLoginWindow(std::move(onLogin), queued);
}

void SocialWindowsPort::OpenSocialLoginErrorWindow(Core::Callback<void()> onButton, bool queued) {
    // Without the window the sign-in still ends.
    auto callback = onButton;
    if (!GameWindowManager::OpenSocialLoginErrorWindow(std::move(onButton), queued) && callback) callback();
}

void SocialWindowsPort::OpenSocialLoginRewardWindow(ESocialService service, bool showCurrencyPanel,
                                                    Core::Callback<void()> onClose, bool queued) {
    // Copied first because onClose is moved into the opener, and the callback is still needed if
    // that returns false.
    auto callback = onClose;
    if (!GameWindowManager::OpenSocialLoginRewardWindow(service, showCurrencyPanel, std::move(onClose), queued) &&
        callback)
        callback();
}

void SocialWindowsPort::ShowLoadingOverlay() {
    if (auto hud = GameUIController::Instance()) hud->ShowSmthLoadingOverlay();
}

void SocialWindowsPort::HideLoadingOverlay() {
    if (auto hud = GameUIController::Instance()) hud->HideSmthLoadingOverlay({});
}

}  // namespace Quorlin::Game
