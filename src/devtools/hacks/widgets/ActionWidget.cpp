/*
 * Wires the apply and cancel buttons around the Perform step that a subclass supplies, and unhooks
 * them on dismissal.
 */
#include "devtools/hacks/widgets/ActionWidget.h"

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

void ActionWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _applyBtn, _cancelBtn);
}

void ActionWidget::Initialize() {
    _applyBtn->AddClickListener(this, &ActionWidget::OnApply);
    _cancelBtn->AddClickListener(this, &ActionWidget::OnClose);
}

void ActionWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_applyBtn) _applyBtn->RemoveListenersOf(this);
    if (_cancelBtn) _cancelBtn->RemoveListenersOf(this);
}

void ActionWidget::OnApply(Core::Ref<BaseButton> /*button*/) {
    // Runs while the widget is still open; it returns no result, so the closing does not depend on
    // its outcome.
    Perform();
    CloseWidgetAndMenu();
}

void ActionWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
