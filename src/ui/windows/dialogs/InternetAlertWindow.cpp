/*
 * Shows a no-connection message with one button and runs a stored callback after the window has
 * closed. Load fills in the texts, keeps the callback and subscribes to OnClosed. The button only
 * asks for a close; the OnClosed handler does the rest.
 */
#include "ui/windows/dialogs/InternetAlertWindow.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(InternetAlertWindow);

void InternetAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void InternetAlertWindow::Load(Core::Callback<void()> callback) {
    const auto& texts = Locale().internetAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    SetButtonLabel(_okBtn, texts.downloadBtn);
    _callback = std::move(callback);
    // Removing before adding keeps a single subscription when Load runs again on an open window.
    OnClosed.Remove(this, &InternetAlertWindow::OnClosedWindow);
    OnClosed.Add(this, &InternetAlertWindow::OnClosedWindow);
}

void InternetAlertWindow::ReloadContent() {
    Window::ReloadContent();
    AttachListeners();
}

void InternetAlertWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &InternetAlertWindow::OnOkBtnClick);
    Window::AttachListeners();
}

void InternetAlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &InternetAlertWindow::OnOkBtnClick);
    Window::DetachListeners();
}

void InternetAlertWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &InternetAlertWindow::OnClosedWindow);
    DetachListeners();
    // The member is emptied before the call, so a callback that loads this window again keeps the
    // new callback it set.
    if (auto callback = std::exchange(_callback, {})) callback();
}

}  // namespace Quorlin::Game
