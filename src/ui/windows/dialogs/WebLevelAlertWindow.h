#pragma once

#include <cstdint>

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// The browser build's alert over a level that lost its connection: its button closes it while
/// retries are left; once closed it switches the HUD's input off and runs `okClick`.
class WebLevelAlertWindow : public Window {
    STAGE_COMPONENT(WebLevelAlertWindow)

public:
    /// Set: the button never closes the alert.
    bool ShowAfterClose = false;

    void Load(Core::Callback<void()> okClick, std::int32_t retryCount);
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnClick_OkBtn(Core::Ref<BaseButton> button);
    void OnClosed_Window(Core::Ref<BaseWindow> window);
    void ShowRetries();

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    Core::Callback<void()> _okClick;
    std::int32_t _currentRetryCount = 0;
};

}  // namespace Quorlin::Game
