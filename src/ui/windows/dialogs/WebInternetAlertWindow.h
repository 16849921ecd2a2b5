#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// The browser build's no-connection alert: it cannot be closed but by its button, which lets
/// the player retry a few times while offline; its callback runs when it has closed.
class WebInternetAlertWindow : public Window {
    STAGE_COMPONENT(WebInternetAlertWindow)

public:
    /// Set: the button never closes the alert (the session-error use).
    bool ShowAfterClose = false;

    void Load(Core::Callback<void()> callback);
    int RetriesLeft() const { return _currentRetryCount; }
    /// "Retry(2)" while retries are left, then the plain OK label; both browser alerts use it.
    static std::string RetryLabel(const std::string& retryBtn, const std::string& okBtn, std::int32_t count);
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    static constexpr std::int32_t _retryLimit = 3;

    void OnClick_OkBtn(Core::Ref<BaseButton> button);
    void OnClosed_Window(Core::Ref<BaseWindow> window);
    void ShowRetries();

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    Core::Callback<void()> _callback;
    std::int32_t _currentRetryCount = 0;
};

}  // namespace Quorlin::Game
