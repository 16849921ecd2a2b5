/*
 * Shows the notice of a failed sign-in and runs one callback on closing. The OK button does
 * nothing but close: the callback hangs on the closed event, so another way of closing that raises
 * the event reports as well.
 */
#include "meta/windows/signin/SocialLoginErrorWindow.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SocialLoginErrorWindow);

void SocialLoginErrorWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _description, _okButton);
}

void SocialLoginErrorWindow::Load(Core::Callback<void()> callback) {
    _callback = std::move(callback);
    // Subscribed once for the window's life: every closing reports.
    OnClosed.Remove(this, &SocialLoginErrorWindow::OnClose);
    OnClosed.Add(this, &SocialLoginErrorWindow::OnClose);
    const auto& texts = Locale().signInError;
    SetTitle(texts.title);
    _description->SetText(texts.description);
    SetButtonLabel(_okButton, texts.okBtn);
}

void SocialLoginErrorWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _okButton->AddClickListener(this, &SocialLoginErrorWindow::OnOkClick);
}

void SocialLoginErrorWindow::DetachListeners() {
    Window::DetachListeners();
    if (_okButton) _okButton->RemoveListenersOf(this);
}

void SocialLoginErrorWindow::OnOkClick(Core::Ref<BaseButton>) { Close(); }

void SocialLoginErrorWindow::OnClose(Core::Ref<BaseWindow>) {
    // The field is emptied before the call: a further closing without a new Load has nothing to
    // run, and a callback that calls Load again does not lose the new one.
    if (auto callback = std::exchange(_callback, {})) callback();
}

}  // namespace Quorlin::Game
