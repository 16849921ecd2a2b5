/*
 * Provides the shared part of the retry alerts: texts, a button label that follows the retry
 * count, and the close sequence. A derived class starts it with LoadAlert and supplies the
 * reactions to a press and to the close.
 */
#include "ui/windows/dialogs/RetryAlertWindow.h"

#include <fmt/format.h>

#include "library/core/LocaleLibData.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

std::string RetryAlertWindow::RetryLabel(const std::string& retryBtn, const std::string& okBtn, std::int32_t count) {
    // With 3 retries left the label ends in "(3)"; zero and negative counts both give the OK text.
    return count > 0 ? fmt::format("{}({})", retryBtn, count) : okBtn;
}

void RetryAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void RetryAlertWindow::LoadAlert(std::int32_t retryCount) {
    const auto& texts = Locale().webInternetAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    _currentRetryCount = retryCount;
    ShowRetries();
    OnClosed.Remove(this, &RetryAlertWindow::OnClosed_Window);
    OnClosed.Add(this, &RetryAlertWindow::OnClosed_Window);
}

void RetryAlertWindow::ShowRetries() {
    const auto& texts = Locale().webInternetAlert;
    SetButtonLabel(_okBtn, RetryLabel(texts.retryBtn, texts.okBtn, _currentRetryCount));
}

void RetryAlertWindow::OnClosed_Window(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &RetryAlertWindow::OnClosed_Window);
    // The button is detached before the derived hook, which can run a caller's code and should
    // find the old listeners gone.
    DetachListeners();
    OnAlertClosed();
}

void RetryAlertWindow::ReloadContent() {
    Window::ReloadContent();
    AttachListeners();
}

void RetryAlertWindow::AttachListeners() {
    // OnOkBtn is a fixed handler that forwards to the virtual one, so adding and removing name the
    // same method for every derived alert.
    if (_okBtn) _okBtn->AddClickListener(this, &RetryAlertWindow::OnOkBtn);
    Window::AttachListeners();
}

void RetryAlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &RetryAlertWindow::OnOkBtn);
    Window::DetachListeners();
}

}  // namespace Quorlin::Game
