#pragma once

#include "net/NetPorts.h"

namespace Quorlin::Game {

/// The social sign-in's windows and its busy overlay, as the game shows them: the chooser, the
/// error notice and the login reward through their openers, the overlay through the HUD hub.
class SocialWindowsPort : public ISocialWindowPort {
public:
    void OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onLogin, bool queued) override;
    void OpenSocialLoginErrorWindow(Core::Callback<void()> onButton, bool queued) override;
    void OpenSocialLoginRewardWindow(ESocialService service, bool showCurrencyPanel, Core::Callback<void()> onClose,
                                     bool queued) override;
    void ShowLoadingOverlay() override;
    void HideLoadingOverlay() override;
};

}  // namespace Quorlin::Game
