/*
 * Shows the cancelled-purchase texts from the locale and closes on the accept button, without
 * reporting back to the caller. Load takes the texts anew each time, so a reused window follows
 * the current locale data.
 */
#include "ui/windows/dialogs/BuyCancelAlertWindow.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BuyCancelAlertWindow);

void BuyCancelAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _acceptButton, _description);
}

void BuyCancelAlertWindow::Load() {
    const auto& texts = Locale().bank_canceled;
    SetTitle(texts.header);
    if (_description) _description->SetText(texts.text);
    SetButtonLabel(_acceptButton, texts.button);
}

void BuyCancelAlertWindow::AttachListeners() {
    if (_acceptButton) _acceptButton->AddClickListener(this, &BuyCancelAlertWindow::OnClick_AcceptBtn);
    Window::AttachListeners();
}

void BuyCancelAlertWindow::DetachListeners() {
    // Has to name the same object and method as AttachListeners, or the click handler would stay
    // on the button.
    if (_acceptButton) _acceptButton->RemoveClickListener(this, &BuyCancelAlertWindow::OnClick_AcceptBtn);
    Window::DetachListeners();
}

}  // namespace Quorlin::Game
