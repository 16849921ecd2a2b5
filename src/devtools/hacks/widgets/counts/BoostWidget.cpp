/*
 * Changes the player's boost counts by typed numbers and writes each count to its label. The
 * button, input field and label lists run in parallel: one index picks an entry in each, and the
 * boost id is that index plus 1. Initialize stores the boosts controller before it draws the
 * counts; a click then goes through its handler to ApplyBoost, which ends by redrawing that one
 * label.
 */
#include "devtools/hacks/widgets/counts/BoostWidget.h"

#include <fmt/format.h>

#include "devtools/hacks/widgets/HackActions.h"
#include "player/Player.h"
#include "player/controllers/BoostsController.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(BoostWidget);

void BoostWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _cancelBtn, _applyBoostBtns, _boostsInputFields, _boostsCountFields);
}

void BoostWidget::Initialize() {
    if (auto player = Player::Instance()) _boostController = player->Boosts();
    _cancelBtn->AddClickListener(this, &BoostWidget::OnClose);
    // Position in this array ties a handler to a button: entry 2, OnApplyShuffle, goes to the
    // third button and ends up as boost id 3. The bound lists must keep the same order.
    constexpr void (BoostWidget::*handlers[BOOSTS])(Core::Ref<BaseButton>) = {
        &BoostWidget::OnApplyClear, &BoostWidget::OnApplyReverse, &BoostWidget::OnApplyShuffle};
    for (std::size_t i = 0; i < BOOSTS && i < _applyBoostBtns.size(); ++i)
        if (_applyBoostBtns[i]) _applyBoostBtns[i]->AddClickListener(this, handlers[i]);
    for (std::size_t i = 0; i < BOOSTS; ++i) ShowCount(i);
}

void BoostWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_cancelBtn) _cancelBtn->RemoveListenersOf(this);
    for (const auto& button : _applyBoostBtns)
        if (button) button->RemoveListenersOf(this);
}

void BoostWidget::OnApplyClear(Core::Ref<BaseButton> /*button*/) { ApplyBoost(0); }
void BoostWidget::OnApplyReverse(Core::Ref<BaseButton> /*button*/) { ApplyBoost(1); }
void BoostWidget::OnApplyShuffle(Core::Ref<BaseButton> /*button*/) { ApplyBoost(2); }

void BoostWidget::ApplyBoost(std::size_t index) {
    if (!_boostController || index >= _boostsInputFields.size()) return;
    const auto boostId = static_cast<std::int32_t>(index + 1);
    const auto delta = ReadChange(_boostsInputFields[index].Get(), 1, _boostController->GetBoostCount(boostId));
    if (!delta) return;
    _boostController->ChangeBoostData(boostId, *delta, true);
    // The count is read from the controller again, so the label shows what it holds after the
    // change and not a sum worked out here.
    ShowCount(index);
}

void BoostWidget::ShowCount(std::size_t index) {
    if (index >= _boostsCountFields.size() || !_boostsCountFields[index]) return;
    const auto boostId = static_cast<std::int32_t>(index + 1);
    // With no player there is no controller, and the label reads "Count: 0".
    const auto count = _boostController ? _boostController->GetBoostCount(boostId) : 0;
    _boostsCountFields[index]->SetText(fmt::format("Count: {0}", count));
}

void BoostWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
