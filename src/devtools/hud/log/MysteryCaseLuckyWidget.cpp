/*
 * Forces the mystery case event to win or lose through two debug flags on its controller. The
 * flags live in the event, not in the widget, so Initialize reads them back to show a choice made
 * earlier. A click clears both flags first, then sets one if the button ends up chosen. Without a
 * player or an event, both outcome methods return without effect.
 */
#include "devtools/hud/log/MysteryCaseLuckyWidget.h"

#include "events/timed/MysteryCaseEventController.h"
#include "player/Player.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(MysteryCaseLuckyWidget);

namespace {
Core::Ref<MysteryCaseEventController> Event() {
    auto player = Player::Instance();
    return player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
}
}  // namespace

void MysteryCaseLuckyWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, closeBtn, mysteryCaseStateButtons);
}

void MysteryCaseLuckyWidget::Initialize() {
    if (closeBtn) closeBtn->AddClickListener(this, &MysteryCaseLuckyWidget::OnClose);
    _choice.buttons = mysteryCaseStateButtons;
    for (auto& button : mysteryCaseStateButtons)
        if (button) button->AddClickListener(this, &MysteryCaseLuckyWidget::OnChoice);
    if (auto event = Event()) {
        // The win flag is looked at first, so with both set the winner button is shown.
        if (event->DebugLevelWin)
            _choice.ShowChosen(kWinner);
        else if (event->DebugLevelLose)
            _choice.ShowChosen(kLoser);
    }
}

void MysteryCaseLuckyWidget::OnDismiss() {
    if (closeBtn) closeBtn->RemoveClickListener(this, &MysteryCaseLuckyWidget::OnClose);
    for (auto& button : mysteryCaseStateButtons)
        if (button) button->RemoveClickListener(this, &MysteryCaseLuckyWidget::OnChoice);
    HUDWidget::OnDismiss();
}

void MysteryCaseLuckyWidget::OnChoice(Core::Ref<BaseButton> button) {
    const auto index = _choice.IndexOf(button.Get());
    if (!index || *index > kLoser) return;
    // Must come before ForceOutcome: it drops the other flag, so going from winner to loser does
    // not leave both set.
    ClearOutcome();
    if (_choice.Tap(*index)) ForceOutcome(*index == kWinner);
}

// The choice stays in force when the widget closes.
void MysteryCaseLuckyWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

void MysteryCaseLuckyWidget::ClearOutcome() {
    auto event = Event();
    if (!event) return;
    event->DebugLevelWin = false;
    event->DebugLevelLose = false;
    // Called once both flags are off, so luck is tried without a forced result.
    event->TryLuck();
}

void MysteryCaseLuckyWidget::ForceOutcome(bool win) {
    auto event = Event();
    if (!event) return;
    (win ? event->DebugLevelWin : event->DebugLevelLose) = true;
    event->DebugUpdateRewards(win);
}

}  // namespace Quorlin::Game::HUDDebug
