#pragma once

#include <cstdint>
#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;

/// The base of the browser build's connection alerts: the no-connection texts and one button
/// that counts the retries left on its label. What a press and the close do is each alert's own.
class RetryAlertWindow : public Window {
public:
    /// Set: the button never closes the alert.
    bool ShowAfterClose = false;

    /// "Retry(2)" while retries are left, then the plain OK label.
    static std::string RetryLabel(const std::string& retryBtn, const std::string& okBtn, std::int32_t count);
    void Bind(Core::Fields& fields) override;

protected:
    /// Writes the texts and the retries left, and listens for the close.
    void LoadAlert(std::int32_t retryCount);
    void ShowRetries();
    virtual void OnClick_OkBtn(Core::Ref<BaseButton> button) = 0;
    /// Runs once the alert has closed and stopped listening to its button.
    virtual void OnAlertClosed() = 0;

    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    std::int32_t _currentRetryCount = 0;

private:
    void OnOkBtn(Core::Ref<BaseButton> button) { OnClick_OkBtn(std::move(button)); }
    void OnClosed_Window(Core::Ref<BaseWindow> window);
};

}  // namespace Quorlin::Game
