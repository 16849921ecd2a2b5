/*
 * Switches the engine's target frame rate among three fixed values. A tap writes the chosen rate
 * to Stage::Time and touches no button itself; Draw reads the target back and sets which buttons
 * take a tap, so a target changed elsewhere shows here as well. Listeners added in Initialize come
 * off in OnDismiss.
 */
#include "devtools/hud/widgets/FrameRateWidget.h"

#include "stage/canvas/controls/Button.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(FrameRateWidget);

namespace {

constexpr int Rate30 = 30;
constexpr int Rate45 = 45;
constexpr int Rate60 = 60;

void Offer(const Core::Ref<BaseButton>& button, int rate) {
    if (!button) return;
    // With a target of 45 the 45 button stops taking taps and the other two stay live; a target of
    // 50 matches none and leaves all three live.
    if (auto engine = button->EngineButton()) engine->SetInteractable(Stage::Time::TargetFrameRate() != rate);
}

}  // namespace

void FrameRateWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _fr30Btn, _fr45Btn, _fr60Btn);
}

void FrameRateWidget::Initialize() {
    if (_fr30Btn) _fr30Btn->AddClickListener(this, &FrameRateWidget::OnClick_FR30Btn);
    if (_fr45Btn) _fr45Btn->AddClickListener(this, &FrameRateWidget::OnClick_FR45Btn);
    if (_fr60Btn) _fr60Btn->AddClickListener(this, &FrameRateWidget::OnClick_FR60Btn);
}

void FrameRateWidget::Draw() {
    Offer(_fr30Btn, Rate30);
    Offer(_fr45Btn, Rate45);
    Offer(_fr60Btn, Rate60);
}

void FrameRateWidget::OnClick_FR30Btn(Core::Ref<BaseButton>) { Stage::Time::SetTargetFrameRate(Rate30); }
void FrameRateWidget::OnClick_FR45Btn(Core::Ref<BaseButton>) { Stage::Time::SetTargetFrameRate(Rate45); }
void FrameRateWidget::OnClick_FR60Btn(Core::Ref<BaseButton>) { Stage::Time::SetTargetFrameRate(Rate60); }

void FrameRateWidget::OnDismiss() {
    for (const auto& button : {_fr30Btn, _fr45Btn, _fr60Btn})
        if (button) button->RemoveListenersOf(this);
    HUDWidget::OnDismiss();
}

}  // namespace Quorlin::Game::HUDDebug
