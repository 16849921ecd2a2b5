/*
 * Gives add-or-subtract widgets their buttons and closing rule, while the derived class supplies
 * the change itself. Both taps meet in ApplyWithSign, which passes 1 or -1 to ApplyChange and
 * closes on success.
 */
#include "devtools/hacks/widgets/SignedChangeWidget.h"

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

// A derived class with fields of its own must call this from its override, because Initialize uses
// these three buttons unchecked.
void SignedChangeWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _applyBtn, _cancelBtn, _substractButton);
}

void SignedChangeWidget::Initialize() {
    _applyBtn->AddClickListener(this, &SignedChangeWidget::OnApply);
    _cancelBtn->AddClickListener(this, &SignedChangeWidget::OnClose);
    _substractButton->AddClickListener(this, &SignedChangeWidget::OnSubstract);
}

void SignedChangeWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    for (const auto& button : {_applyBtn, _cancelBtn, _substractButton})
        if (button) button->RemoveListenersOf(this);
}

void SignedChangeWidget::OnApply(Core::Ref<BaseButton> /*button*/) { ApplyWithSign(1); }

void SignedChangeWidget::OnSubstract(Core::Ref<BaseButton> /*button*/) { ApplyWithSign(-1); }

void SignedChangeWidget::ApplyWithSign(std::int32_t multiply) {
    _multiply = multiply;
    if (ApplyChange(_multiply)) CloseWidgetAndMenu();
}

void SignedChangeWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
