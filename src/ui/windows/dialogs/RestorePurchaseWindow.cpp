/*
 * Shows a title, a text and a pick-up button, and runs a callback when the window is closed. Load
 * arms the window for one showing and may fit its frame to the orientation; Close disarms it
 * through _isClose and locks the button until the next Load.
 */
#include "ui/windows/dialogs/RestorePurchaseWindow.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RestorePurchaseWindow);

void RestorePurchaseWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _pickupBtn, _description, _useOrientationSettings, _verticalScale, _verticalTopOffset,
           _horizontalScale, _horizontalTopOffset, _currencyItem);
}

void RestorePurchaseWindow::Load(const std::string& title, const std::string& text, Core::Callback<void()> callback) {
    _callback = std::move(callback);
    // Clearing the flag here and unlocking the button below undo what the last Close left, so a
    // reused window can be closed again.
    _isClose = false;
    SetTitle(title);
    if (_description) _description->SetText(text);
    SetButtonLabel(_pickupBtn, Locale().restorePurchase.takeBtn);
    if (_pickupBtn) _pickupBtn->Unlock();
    if (_useOrientationSettings) ApplyOrientationSettings();
}

void RestorePurchaseWindow::ApplyOrientationSettings() {
    auto dummy = Dummy();
    if (!dummy) return;
    const bool vertical = Core::ScreenUtil::IsVertical();
    const float scale = vertical ? _verticalScale : _horizontalScale;
    const float topOffset = vertical ? _verticalTopOffset : _horizontalTopOffset;
    // The top offset is stored as a positive number and negated here: 120 is written as -120,
    // while x keeps its value. Without the rect the scale below is still applied.
    if (auto rect = dummy->GetNode().GetComponent<Stage::RectTransform>())
        rect->SetOffsetMax({rect->OffsetMax().x, -topOffset});
    dummy->GetNode().SetLocalScale({scale, scale, scale});
}

void RestorePurchaseWindow::Close() {
    // Further close requests in the same showing stop here, before the base close and the
    // callback.
    if (_isClose) return;
    Window::Close();
    if (auto callback = _callback) callback();
    if (_pickupBtn) _pickupBtn->Lock();
    _isClose = true;
}

void RestorePurchaseWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void RestorePurchaseWindow::AttachListeners() {
    if (_pickupBtn) _pickupBtn->AddClickListener(this, &RestorePurchaseWindow::OnClick_PickupBtn);
    Window::AttachListeners();
}

void RestorePurchaseWindow::DetachListeners() {
    if (_pickupBtn) _pickupBtn->RemoveClickListener(this, &RestorePurchaseWindow::OnClick_PickupBtn);
    Window::DetachListeners();
}

void RestorePurchaseWindow::ClearOnDestroy(bool restart) {
    // Listeners come off before the base class tears the window down.
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
