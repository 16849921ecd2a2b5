/*
 * Fills a one-button alert and routes its two callbacks: one for each press of OK, one for when
 * the window has closed. Load replaces both callbacks and renews the close subscription, so the
 * same alert can be loaded again for another message.
 */
#include "ui/windows/dialogs/AlertWindow.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(AlertWindow);

void AlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _okBtn, _picture);
}

void AlertWindow::Load(const std::string& title, const std::string& description, const std::string& okLabel,
                       Core::Callback<void()> okClick, const std::string& pictureSprite, bool closeByHiderClick,
                       Core::Callback<void()> onClose, bool closeByTriggered) {
    _onOkClick = std::move(okClick);
    _onClose = std::move(onClose);
    SetClosedByHiderClick(closeByHiderClick);
    SetClosedByTriggered(closeByTriggered);
    SetTitle(title);
    if (_description && !description.empty()) _description->SetText(description);
    SetButtonLabel(_okBtn, okLabel);
    if (_picture && !pictureSprite.empty()) _picture->SetSprite(pictureSprite);
    // Subscribed per Load: the handler leaves after each close, and a reused alert has its
    // listeners already, so the close callback would be lost from the second opening on.
    OnClosed.Remove(this, &AlertWindow::OnClose);
    OnClosed.Add(this, &AlertWindow::OnClose);
    AfterLoad();
}

void AlertWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &AlertWindow::OnClick_OkBtn);
    Window::AttachListeners();
}

void AlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &AlertWindow::OnClick_OkBtn);
    Window::DetachListeners();
}

void AlertWindow::OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) {
    // The close is requested before the callback runs, so the callback finds the alert already
    // asked to close unless ShowAfterClose keeps it up. The callback is called through a local
    // copy, which stays valid if it loads this alert again and replaces the member.
    if (!ShowAfterClose) Close();
    if (auto okClick = _onOkClick) okClick();
}

void AlertWindow::OnClose(Core::Ref<BaseWindow> /*window*/) {
    // Unsubscribing comes before the callback: if that loads the alert again, the subscription
    // added there must survive.
    OnClosed.Remove(this, &AlertWindow::OnClose);
    if (auto onClose = _onClose) onClose();
}

}  // namespace Quorlin::Game
