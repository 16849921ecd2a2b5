/*
 * Changes a battle pass's ticket count by the typed number. Both change buttons store a sign in
 * _multiply and share ChangeTickets, which reads the field, checks the sum and closes the widget
 * and the menu. The short pass variant overrides only Pass, so the same listeners and checks serve
 * both passes. The pass is looked up again at each use rather than kept.
 */
#include "devtools/hud/log/BattlePassTicketsWidget.h"

#include <string>

#include "devtools/kit/WholeNumber.h"
#include "events/battlepass/BattlePass.h"
#include "framework/Debug.h"
#include "player/Player.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(BattlePassTicketsWidget);
STAGE_REGISTER(BattlePassShortTicketsWidget);

void BattlePassTicketsWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _applyBtn, _cancelBtn, _substractButton, _ticketsInputField, _totalTicketsCount);
}

Core::Ref<BattlePass> BattlePassTicketsWidget::Pass() const {
    auto player = Player::Instance();
    return player ? player->RegularBattlePass() : Core::Ref<BattlePass>();
}

Core::Ref<BattlePass> BattlePassShortTicketsWidget::Pass() const {
    auto player = Player::Instance();
    return player ? player->ShortBattlePass() : Core::Ref<BattlePass>();
}

void BattlePassTicketsWidget::Initialize() {
    if (_applyBtn) _applyBtn->AddClickListener(this, &BattlePassTicketsWidget::OnApply);
    if (_substractButton) _substractButton->AddClickListener(this, &BattlePassTicketsWidget::OnSubstract);
    if (_cancelBtn) _cancelBtn->AddClickListener(this, &BattlePassTicketsWidget::OnCancel);
    // The total is written here only; a change that goes through closes the widget, so the text is
    // not refreshed.
    if (_totalTicketsCount) {
        auto pass = Pass();
        _totalTicketsCount->SetText(pass ? std::to_string(pass->TicketsCount()) : std::string());
    }
}

void BattlePassTicketsWidget::OnDismiss() {
    if (_applyBtn) _applyBtn->RemoveClickListener(this, &BattlePassTicketsWidget::OnApply);
    if (_substractButton) _substractButton->RemoveClickListener(this, &BattlePassTicketsWidget::OnSubstract);
    if (_cancelBtn) _cancelBtn->RemoveClickListener(this, &BattlePassTicketsWidget::OnCancel);
    HUDWidget::OnDismiss();
}

void BattlePassTicketsWidget::OnApply(Core::Ref<BaseButton> /*button*/) {
    // Set before ChangeTickets, which reads it; the sign of the last click stays in the field.
    _multiply = 1;
    ChangeTickets();
}

void BattlePassTicketsWidget::OnSubstract(Core::Ref<BaseButton> /*button*/) {
    _multiply = -1;
    ChangeTickets();
}

void BattlePassTicketsWidget::OnCancel(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

void BattlePassTicketsWidget::ChangeTickets() {
    // Empty or unreadable input leaves the widget open and the count unchanged.
    if (!_ticketsInputField || _ticketsInputField->GetText().empty()) return;
    const auto amount = ReadWholeNumber(_ticketsInputField.Get());
    if (!amount) return;
    if (auto pass = Pass()) {
        // Widened before the multiplication, so negating cannot overflow. With 5 typed, the
        // subtract button gives -5; at a count of 2147483647, adding 1 is refused.
        const std::int64_t delta = static_cast<std::int64_t>(*amount) * _multiply;
        // A count past 32 bits would wrap; only the floor at 0 is the pass's own business.
        if (!CheckedSum(pass->TicketsCount(), delta)) {
            Core::Debug::LogWarning("BattlePassTicketsWidget: " + std::to_string(delta) +
                                    " tickets refused, the count " + std::to_string(pass->TicketsCount()) +
                                    " would overflow");
            return;
        }
        pass->IncreaseTicketCount(static_cast<std::int32_t>(delta));
    }
    // Reached without a pass too, and then the menu closes with nothing changed.
    CloseWidgetAndMenu();
}

}  // namespace Quorlin::Game::HUDDebug
