#include "ui/windows/dialogs/WebInternetAlertWindow.h"

#include <fmt/format.h>

#include "framework/online/InternetChecker.h"
#include "library/core/LocaleLibData.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(WebInternetAlertWindow);

std::string WebInternetAlertWindow::RetryLabel(const std::string& retryBtn, const std::string& okBtn,
                                               std::int32_t count) {
    return count > 0 ? fmt::format("{}({})", retryBtn, count) : okBtn;
}

void WebInternetAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void WebInternetAlertWindow::Load(Core::Callback<void()> callback) {
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    const auto& texts = Locale().webInternetAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    _currentRetryCount = _retryLimit;
    ShowRetries();
    _callback = std::move(callback);
    OnClosed.Remove(this, &WebInternetAlertWindow::OnClosed_Window);
    OnClosed.Add(this, &WebInternetAlertWindow::OnClosed_Window);
}

void WebInternetAlertWindow::ShowRetries() {
    const auto& texts = Locale().webInternetAlert;
    SetButtonLabel(_okBtn, RetryLabel(texts.retryBtn, texts.okBtn, _currentRetryCount));
}

void WebInternetAlertWindow::OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) {
    if (!ShowAfterClose) Close();
    if (_currentRetryCount > 0) {
        if (Core::InternetChecker::IsConnectionAvailable())
            Close();
        else
            --_currentRetryCount;
    }
    ShowRetries();
}

void WebInternetAlertWindow::OnClosed_Window(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &WebInternetAlertWindow::OnClosed_Window);
    DetachListeners();
    if (auto callback = std::exchange(_callback, {})) callback();
}

void WebInternetAlertWindow::ReloadContent() {
    Window::ReloadContent();
    AttachListeners();
}

void WebInternetAlertWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &WebInternetAlertWindow::OnClick_OkBtn);
    Window::AttachListeners();
}

void WebInternetAlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &WebInternetAlertWindow::OnClick_OkBtn);
    Window::DetachListeners();
}

}  // namespace Quorlin::Game
