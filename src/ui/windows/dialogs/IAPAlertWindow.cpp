/*
 * Fills the alert from the locale and answers its caller from the overridden Close instead of a
 * separate close handler. Each Load stores a new callback, so a reused window can answer once per
 * loading.
 */
#include "ui/windows/dialogs/IAPAlertWindow.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(IAPAlertWindow);

void IAPAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void IAPAlertWindow::Load(const std::string& /*place*/, Core::Callback<void()> callback) {
    const auto& texts = Locale().iapAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    SetButtonLabel(_okBtn, texts.downloadBtn);
    _callback = std::move(callback);
}

void IAPAlertWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &IAPAlertWindow::OnOkBtnClick);
    Window::AttachListeners();
}

void IAPAlertWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &IAPAlertWindow::OnOkBtnClick);
    Window::DetachListeners();
}

// The callback runs before the base class begins closing, so it still finds the window in its
// earlier state; an empty callback is skipped and the window just closes.
void IAPAlertWindow::Close() {
    // Taken once: a second close request while it closes does not answer again.
    if (auto callback = std::exchange(_callback, {})) callback();
    Window::Close();
}

}  // namespace Quorlin::Game
