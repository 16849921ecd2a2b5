/*
 * Turns a typed whole number into the engine's time scale. Initialize ties the three buttons to
 * their handlers and OnDismiss unties them. Apply and reset close the widget together with the
 * menu, while cancel leaves the scale alone and closes through the node.
 */
#include "devtools/hacks/widgets/clock/TimeMachineWidget.h"

#include "devtools/kit/WholeNumber.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(TimeMachineWidget);

void TimeMachineWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _applyBtn, _cancelBtn, _resetBtn, _timeScaleInputField);
}

void TimeMachineWidget::Initialize() {
    _applyBtn->AddClickListener(this, &TimeMachineWidget::OnApply);
    _cancelBtn->AddClickListener(this, &TimeMachineWidget::OnClose);
    _resetBtn->AddClickListener(this, &TimeMachineWidget::OnReset);
}

void TimeMachineWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    for (const auto& button : {_applyBtn, _cancelBtn, _resetBtn})
        if (button) button->RemoveListenersOf(this);
}

void TimeMachineWidget::OnApply(Core::Ref<BaseButton> /*button*/) {
    const auto scale = ReadWholeNumber(_timeScaleInputField.Get());
    // Time cannot run backwards: a negative scale is refused like a text that is no number.
    if (!scale || *scale < 0) return;
    // A typed 0 passes the check above and sets a scale of 0; a typed 3 sets 3.0. After a refused
    // text the scale is unchanged and the widget stays open for another try.
    Stage::Time::SetScale(static_cast<float>(*scale));
    CloseWidgetAndMenu();
}

void TimeMachineWidget::OnReset(Core::Ref<BaseButton> /*button*/) {
    Stage::Time::SetScale(1.f);
    CloseWidgetAndMenu();
}

void TimeMachineWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
