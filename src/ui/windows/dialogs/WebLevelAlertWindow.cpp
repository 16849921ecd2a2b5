#include "ui/windows/dialogs/WebLevelAlertWindow.h"

#include "library/core/LocaleLibData.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsPorts.h"
#include "ui/windows/dialogs/WebInternetAlertWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(WebLevelAlertWindow);

void WebLevelAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void WebLevelAlertWindow::Load(Core::Callback<void()> okClick, std::int32_t retryCount) {
    const auto& texts = Locale().webInternetAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    _currentRetryCount = retryCount;
    ShowRetries();
    _okClick = std::move(okClick);
    OnClosed.Remove(this, &WebLevelAlertWindow::OnClosed_Window);
    OnClosed.Add(this, &WebLevelAlertWindow::OnClosed_Window);
}

void WebLevelAlertWindow::ShowRetries() {
    const auto& texts = Locale().webInternetAlert;
    SetButtonLabel(_okBtn, WebInternetAlertWindow::RetryLabel(texts.retryBtn, texts.okBtn, _currentRetryCount));
}

void WebLevelAlertWindow::OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) {
    if (!ShowAfterClose) Close();
    if (_currentRetryCount > 0) {
        Close();
        return;
    }
    // Out of retries the level is not answered: the alert closes without `okClick`.
    _okClick = {};
    ShowRetries();
}

void WebLevelAlertWindow::OnClosed_Window(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &WebLevelAlertWindow::OnClosed_Window);
    DetachListeners();
    if (auto* openers = IWindowOpenersPort::Current()) openers->DisableHudInput();
    if (auto okClick = std::exchange(_okClick, {})) okClick();
}

void WebLevelAlertWindow::ReloadContent() {
    Window::ReloadContent();
    AttachListeners();
}

void WebLevelAlertWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &WebLevelAlertWindow::OnClick_OkBtn);
    Window::AttachListeners();
}

void WebLevelAlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &WebLevelAlertWindow::OnClick_OkBtn);
    Window::DetachListeners();
}

}  // namespace Quorlin::Game
