/*
 * Shows a short note with one button and runs a callback when it closes. Load sets the texts and
 * subscribes to OnClosed, the button closes the window, and OnClosedWindow then drops the handlers
 * and calls back.
 */
#include "meta/windows/notes/GardenNoteWindow.h"

#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(GardenNoteWindow);

void GardenNoteWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _subtitle, _okBtn);
}

void GardenNoteWindow::Load(Core::Callback<void()> callback) {
    // The title, the text and the button label come from the internetAlert locale texts.
    const auto& texts = Locale().internetAlert;
    SetTitle(texts.title);
    if (_subtitle) _subtitle->SetText(texts.subtitle);
    SetButtonLabel(_okBtn, texts.downloadBtn);
    _callback = std::move(callback);
    // Dropping an earlier subscription first means a second Load does not make the handler run
    // twice.
    OnClosed.Remove(this, &GardenNoteWindow::OnClosedWindow);
    OnClosed.Add(this, &GardenNoteWindow::OnClosedWindow);
}

void GardenNoteWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &GardenNoteWindow::OnOkBtnClick);
    Window::AttachListeners();
}

void GardenNoteWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &GardenNoteWindow::OnOkBtnClick);
    Window::DetachListeners();
}

void GardenNoteWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &GardenNoteWindow::OnClosedWindow);
    // The button is disconnected before the callback runs, so whatever the callback does, a click
    // no longer reaches this note.
    DetachListeners();
    if (auto callback = std::exchange(_callback, {})) callback();
}

}  // namespace Quorlin::Game
