#include "ui/windows/dialogs/ConfirmWindow.h"

#include "framework/log/SkipperWidget.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(ConfirmWindow);

namespace {
Core::Ref<ConfirmWindow> g_current;
}  // namespace

Core::Ref<ConfirmWindow> ConfirmWindow::CurrentInstance() { return g_current; }

void ConfirmWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _cancelBtn, _confirmBtn, _cancelImage, _confirmImage);
}

void ConfirmWindow::OnCreated() {
    Window::OnCreated();
    OnClosing.Add(this, &ConfirmWindow::HandleOnClosing);
}

void ConfirmWindow::OnDestroy() {
    if (g_current.Get() == this) g_current = {};
    Window::OnDestroy();
}

void ConfirmWindow::Load(const std::string& title, const std::string& description, const std::string& cancelLabel,
                         const std::string& confirmLabel, Core::Callback<void()> cancelClick,
                         Core::Callback<void()> confirmClick, bool closedByHiderClick, bool skipIsConfirm,
                         bool isSwapButtonColors) {
    g_current = Core::Ref<ConfirmWindow>(this);
    SetClosedByHiderClick(closedByHiderClick);
    _onCancelClick = std::move(cancelClick);
    _onConfirmClick = std::move(confirmClick);
    _answered = false;
    SetTitle(title);
    if (_description) _description->SetText(description);
    SetButtonLabel(_cancelBtn, cancelLabel);
    SetButtonLabel(_confirmBtn, confirmLabel);
    _skipIsConfirm = skipIsConfirm;
    SwapButtonColors(isSwapButtonColors);
}

void ConfirmWindow::SwapButtonColors(bool swapped) {
    // The colours are set from the template's on every Load: a swap asked for once does not
    // stick to the next question.
    if (!_spritesRead) {
        _spritesRead = true;
        if (_cancelImage) _cancelSprite = _cancelImage->Sprite();
        if (_confirmImage) _confirmSprite = _confirmImage->Sprite();
    }
    if (_cancelImage) _cancelImage->SetSprite(swapped ? _confirmSprite : _cancelSprite);
    if (_confirmImage) _confirmImage->SetSprite(swapped ? _cancelSprite : _confirmSprite);
}

void ConfirmWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void ConfirmWindow::AttachListeners() {
    if (_cancelBtn) _cancelBtn->AddClickListener(this, &ConfirmWindow::OnClick_CancelBtn);
    if (_confirmBtn) _confirmBtn->AddClickListener(this, &ConfirmWindow::OnClick_ConfirmBtn);
    // Once per window however often it is loaded: the registry closes for good past ten handlers.
    // Removing before adding would take another open confirmation's tag letter instead.
    if (!_skipHandlerAdded) {
        Core::SkipperWidget::AddSkipHandler(this, &ConfirmWindow::OnSkipWidgetSkip,
                                            Core::SkipperWidget::SkipHandlerTagType::WidgetSkip);
        _skipHandlerAdded = true;
    }
    Window::AttachListeners();
}

void ConfirmWindow::DetachListeners() {
    if (_cancelBtn) _cancelBtn->RemoveClickListener(this, &ConfirmWindow::OnClick_CancelBtn);
    if (_confirmBtn) _confirmBtn->RemoveClickListener(this, &ConfirmWindow::OnClick_ConfirmBtn);
    if (_skipHandlerAdded) {
        Core::SkipperWidget::RemoveSkipHandler(this, &ConfirmWindow::OnSkipWidgetSkip,
                                               Core::SkipperWidget::SkipHandlerTagType::WidgetSkip);
        _skipHandlerAdded = false;
    }
    Window::DetachListeners();
}

void ConfirmWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

void ConfirmWindow::Answer(bool confirm) {
    // A second request while it closes (the back key again) must not answer twice.
    if (_answered) return;
    _answered = true;
    Close();
    if (auto answer = confirm ? _onConfirmClick : _onCancelClick) answer();
}

void ConfirmWindow::OnClick_CancelBtn(Core::Ref<BaseButton> /*button*/) { Answer(false); }

void ConfirmWindow::OnClick_ConfirmBtn(Core::Ref<BaseButton> /*button*/) { Answer(true); }

void ConfirmWindow::OnSkipWidgetSkip() { Answer(_skipIsConfirm); }

// The back key and the frame's close button always close it, as cancel.
void ConfirmWindow::OnCloseTriggered() { Answer(false); }

void ConfirmWindow::HandleOnClosing(Core::Ref<BaseWindow> /*window*/) {
    if (g_current.Get() == this) g_current = {};
}

}  // namespace Quorlin::Game
