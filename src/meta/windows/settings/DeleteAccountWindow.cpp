/*
 * Asks the player to confirm an account deletion and, on yes, opens the feedback mail with the
 * deletion prefix. Load only fills in texts; both buttons end by closing the window, and cancel
 * does nothing else.
 */
#include "meta/windows/settings/DeleteAccountWindow.h"

#include "monetization/mail/GameFeedback.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DeleteAccountWindow);

void DeleteAccountWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _description, _confirmButton, _cancelButton);
}

void DeleteAccountWindow::Load() {
    const auto& texts = Locale().deleteAccount;
    SetTitle(texts.title);
    _description->SetText(texts.description);
    SetButtonLabel(_confirmButton, texts.confirm);
    SetButtonLabel(_cancelButton, texts.cancel);
}

void DeleteAccountWindow::AttachListeners() {
    // A repeated attach would otherwise open the mail twice for one tap.
    DetachListeners();
    Window::AttachListeners();
    _confirmButton->AddClickListener(this, &DeleteAccountWindow::OnConfirmClick);
    _cancelButton->AddClickListener(this, &DeleteAccountWindow::OnCancelClick);
}

void DeleteAccountWindow::DetachListeners() {
    Window::DetachListeners();
    if (_confirmButton) _confirmButton->RemoveListenersOf(this);
    if (_cancelButton) _cancelButton->RemoveListenersOf(this);
}

void DeleteAccountWindow::OnConfirmClick(Core::Ref<BaseButton>) {
    // The prefix is passed as a getter that picks it from whichever locale it is given. The
    // written return type matters: without it the lambda would return a copy, not a reference into
    // the locale.
    GameFeedback::OpenWithPrefix(
        [](const LocaleLibData::WindowsLocale& texts) -> const std::string& { return texts.deleteAccount.mailPrefix; });
    Close();
}

void DeleteAccountWindow::OnCancelClick(Core::Ref<BaseButton>) { Close(); }

}  // namespace Quorlin::Game
